#include "form_loader.h"

#include <memory>
#include <string>

#include "component_classes.h"
#include "form.h"

namespace {

class TLoader {
public:
    TLoader(TForm& form, const std::string& formClass, TLayoutContext& context, TLayoutBindings& bindings)
        : m_form(form), m_formClass(formClass), m_context(context), m_bindings(bindings) {}

    void ApplyProperties(TComponent& component, const TLayoutObject& object) {
        m_context.SetCurrent(object.name);
        for (const TLayoutProperty& p : object.properties) {
            try {
                if (!component.SetDesignProperty(p.name, p.value, m_context))
                    throw EFormLayoutError(std::string(component.ClassName()) + " has no property " + p.name);
            } catch (const Exception& e) {
                throw Fail(p.value.Line(), object.name + "." + p.name, e.Message());
            }
        }
    }

    void Build(const TLayoutObject& object, TComponent& container) {
        TComponentFactory factory = FindComponentClass(object.className);
        if (!factory) throw Fail(object.line, object.name, "no component class " + object.className);
        if (m_form.FindComponent(object.name) || SameText(object.name, m_form.Name()))
            throw Fail(object.line, object.name, "the name is used twice");
        TComponent* component = factory(&m_form);
        component->SetName(object.name);
        BindField(object, component);
        // A control starts with the font (and, for some classes, the colour)
        // of the control it lies in.
        auto* control = dynamic_cast<TControl*>(component);
        auto* host = dynamic_cast<TControl*>(&container);
        if (control && host) {
            control->Font().Assign(host->Font());
            if (control->ParentColorByDefault()) control->SetColor(host->Color());
        }
        ApplyProperties(*component, object);
        try {
            container.InsertDesignChild(component);
        } catch (const Exception& e) {
            throw Fail(object.line, object.name, e.Message());
        }
        for (const auto& child : object.children) Build(*child, *component);
    }

    EFormLayoutError Fail(int line, const std::string& where, const std::string& message) const {
        return EFormLayoutError(m_formClass + ", line " + std::to_string(line) + ": " + where + ": " + message);
    }

private:
    void BindField(const TLayoutObject& object, TComponent* component) {
        for (auto& field : m_bindings.fields) {
            if (field.name != object.name) continue;
            if (!field.assign(component))
                throw Fail(object.line, object.name,
                           "the form's field " + field.name + " is not of class " + object.className);
            field.assigned = true;
        }
    }

    TForm& m_form;
    const std::string& m_formClass;
    TLayoutContext& m_context;
    TLayoutBindings& m_bindings;
};

}  // namespace

std::any TLayoutContext::MakeHandler(const std::string& name) {
    for (const auto& handler : m_bindings.handlers)
        if (handler.name == name) return handler.make();
    throw EFormLayoutError("the handler " + name + " is not bound by the form");
}

void TLayoutContext::ResolveReferences() {
    for (const Pending& p : m_references) {
        TComponent* target = m_form.FindComponent(p.target);
        std::string where = ", line " + std::to_string(p.line) + ": " + p.component + "." + p.property + ": ";
        if (!target) throw EFormLayoutError(std::string(m_form.ClassName()) + where + "no component " + p.target);
        if (!p.apply(target))
            throw EFormLayoutError(std::string(m_form.ClassName()) + where + p.target + " is of another class");
    }
    m_references.clear();
}

void LoadFormLayout(TForm& form, const std::string& text, const std::string& source, TLayoutBindings bindings,
                    HINSTANCE module) {
    std::unique_ptr<TLayoutObject> root;
    try {
        root = ParseLayout(text, source);
    } catch (const EFormLayoutError& e) {
        throw EFormLayoutError(std::string(form.ClassName()) + ": " + e.Message());
    }
    const std::string formClass = root->className;
    form.BeginLoading(formClass);
    form.SetName(root->name);
    TLayoutContext context(form, module, bindings);
    TLoader loader(form, formClass, context, bindings);
    try {
        loader.ApplyProperties(form, *root);
        for (const auto& child : root->children) loader.Build(*child, form);
        context.ResolveReferences();
        for (const auto& field : bindings.fields)
            if (!field.assigned)
                throw EFormLayoutError(formClass + ": the form's field " + field.name +
                                       " has no component in the layout");
        form.HandleNeeded();
    } catch (...) {
        form.EndLoading();
        throw;
    }
    form.EndLoading();
    for (int i = 0; i < form.ComponentCount(); ++i) form.Components(i)->Loaded();
    form.Loaded();
}

std::string LayoutResourceText(HINSTANCE module, const std::string& resourceName) {
    HRSRC info = FindResourceA(module, resourceName.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
    HGLOBAL loaded = info ? LoadResource(module, info) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) throw EFormLayoutError("The form layout " + resourceName + " is not among the program's resources");
    return std::string(static_cast<const char*>(data), SizeofResource(module, info));
}
