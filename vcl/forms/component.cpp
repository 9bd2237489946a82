#include "component.h"

#include <algorithm>

#include "form_loader.h"
#include "layout.h"
#include "sysutils.h"

TComponent::TComponent(TComponent* owner) : m_owner(owner) {
    if (m_owner) m_owner->m_components.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (m_owner) {
        auto& siblings = m_owner->m_components;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::DestroyComponents() {
    while (!m_components.empty()) {
        TComponent* last = m_components.back();
        m_components.pop_back();
        last->m_owner = nullptr;
        delete last;
    }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    for (TComponent* c : m_components)
        if (SameText(c->m_name, name)) return c;
    return nullptr;
}

bool TComponent::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext&) {
    if (name == "Tag") {
        m_tag = value.AsInt(name);
        return true;
    }
    return false;
}

void TComponent::InsertDesignChild(TComponent* child) {
    throw EFormLayoutError(std::string(ClassName()) + " " + m_name + " cannot hold " + child->ClassName() + " " +
                           child->Name());
}

bool TComponent::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Name") {
        value = m_name;
    } else if (query.name == "Class") {
        value = ClassName();
    } else if (query.name == "Tag") {
        value = IntToStr(m_tag);
    } else {
        return false;
    }
    return true;
}
