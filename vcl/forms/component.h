// The root classes: TObject, the type of every event's Sender, and
// TComponent, a named object that owns the components made with it as owner
// and destroys them when it goes.
#pragma once

#include <string>
#include <vector>

#include "probe_query.h"

class TLayoutValue;
class TLayoutContext;

class TObject {
public:
    virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
    // Joins the owner's components (none when owner is null).
    explicit TComponent(TComponent* owner);
    // Destroys the owned components, newest first, then leaves the owner.
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    TComponent* Owner() const { return m_owner; }
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    TComponent* Components(int index) const { return m_components.at(static_cast<size_t>(index)); }
    // The owned component of that name (letter case ignored), or null.
    TComponent* FindComponent(const std::string& name) const;
    void DestroyComponents();

    // The class name under which the form layout knows this class.
    virtual const char* ClassName() const = 0;

    // Form layouts: one design value. False when the class has no property
    // of that name; throws EFormLayoutError on a value it cannot take.
    virtual bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context);
    // A component nested inside this one in the layout. The default refuses.
    virtual void InsertDesignChild(TComponent* child);
    // Called once the whole layout has been read and every reference resolved.
    virtual void Loaded() {}

    // The probe: the text of one property, false when there is none of that
    // name. Reads only; throws EProbeError on an index out of range.
    virtual bool ProbeProperty(const TProbeQuery& query, std::string& value) const;

private:
    TComponent* m_owner;
    std::string m_name;
    int m_tag = 0;
    std::vector<TComponent*> m_components;
};
