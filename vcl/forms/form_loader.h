// Building a form from its layout (see layout.h for the text): each
// component in declaration order with its design values, its place in the
// form, and its events bound by handler name to member functions of the
// form class.
//
// A form class lists what its layout may refer to in one table:
//
//   const TFormBinding<TDorvaneDialog> TDorvaneDialog::Binding = {
//       {"imgBg", &TDorvaneDialog::imgBg},               // a component field
//       {"imgYesClick", &TDorvaneDialog::imgYesClick},   // a handler
//   };
//
// and its constructor loads the layout with it:
//
//   TDorvaneDialog::TDorvaneDialog(TComponent* owner) : TForm(owner) {
//       LoadLayout("TDORVANEDIALOG", Binding);
//   }
//
// Loading fails with EFormLayoutError, naming the form's class, the line,
// the component and the property, when the layout names a handler that the
// table lacks, a handler whose parameters differ from the event's, a
// component class, property or value that the library does not know, or
// when a component field of the table has no component of its name and
// class in the layout. A failed load leaves the form half built: the
// constructor throws it on.
#pragma once

#include <windows.h>

#include <any>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "component.h"
#include "layout.h"

class TForm;

// What a layout may refer to, with the form object bound in.
struct TLayoutBindings {
    struct Field {
        std::string name;
        std::function<bool(TComponent*)> assign;  // false: not of the field's class
        bool assigned = false;
    };
    struct Handler {
        std::string name;
        std::function<std::any()> make;  // a std::function of the handler's type
    };
    std::vector<Field> fields;
    std::vector<Handler> handlers;
};

template <class Form>
class TFormBinding {
public:
    class Entry {
    public:
        // A field that receives the component of that name.
        template <class C, class = std::enable_if_t<std::is_base_of_v<TComponent, C>>>
        Entry(const char* name, C* Form::*field) : m_name(name) {
            m_field = [field](Form& form, TComponent* component) {
                auto* typed = dynamic_cast<C*>(component);
                if (!typed) return false;
                form.*field = typed;
                return true;
            };
        }
        // A handler that events of the layout may name.
        template <class... Args>
        Entry(const char* name, void (Form::*handler)(Args...)) : m_name(name) {
            m_handler = [handler](Form& form) {
                return std::any(std::function<void(Args...)>(
                    [&form, handler](Args... args) { (form.*handler)(std::forward<Args>(args)...); }));
            };
        }

    private:
        friend class TFormBinding;
        std::string m_name;
        std::function<bool(Form&, TComponent*)> m_field;
        std::function<std::any(Form&)> m_handler;
    };

    TFormBinding(std::initializer_list<Entry> entries) : m_entries(entries) {}

    TLayoutBindings Bind(Form& form) const {
        TLayoutBindings bindings;
        for (const Entry& e : m_entries) {
            if (e.m_field) {
                auto field = e.m_field;
                bindings.fields.push_back({e.m_name, [field, &form](TComponent* c) { return field(form, c); }, false});
            } else {
                auto handler = e.m_handler;
                bindings.handlers.push_back({e.m_name, [handler, &form] { return handler(form); }});
            }
        }
        return bindings;
    }

private:
    std::vector<Entry> m_entries;
};

// What a component's SetDesignProperty gets beside the value: the handlers,
// the module holding the layout's pictures, and references to other
// components, which are resolved once every component exists.
class TLayoutContext {
public:
    TLayoutContext(TForm& form, HINSTANCE module, TLayoutBindings& bindings)
        : m_form(form), m_module(module), m_bindings(bindings) {}

    HINSTANCE Module() const { return m_module; }

    // Binds the handler that `value` names to `event`.
    template <class Event>
    void BindEvent(const std::string& eventName, const TLayoutValue& value, Event& event) {
        std::any handler = MakeHandler(value.AsName(eventName));
        auto* typed = std::any_cast<Event>(&handler);
        if (!typed)
            throw EFormLayoutError("the handler " + value.AsName(eventName) + " takes other parameters than " +
                                   eventName + " passes");
        event = *typed;
    }

    // Calls `apply` with the component that `value` names, of class C, once
    // all components exist.
    template <class C>
    void Reference(const std::string& property, const TLayoutValue& value, std::function<void(C*)> apply) {
        std::string name = value.AsName(property);
        m_references.push_back({name, property, m_current, value.Line(), [apply](TComponent* c) {
                                    auto* typed = dynamic_cast<C*>(c);
                                    if (!typed) return false;
                                    apply(typed);
                                    return true;
                                }});
    }

    // Used by the loader.
    void SetCurrent(const std::string& component) { m_current = component; }
    void ResolveReferences();

private:
    std::any MakeHandler(const std::string& name);

    struct Pending {
        std::string target;
        std::string property;
        std::string component;
        int line;
        std::function<bool(TComponent*)> apply;
    };

    TForm& m_form;
    HINSTANCE m_module;
    TLayoutBindings& m_bindings;
    std::string m_current;
    std::vector<Pending> m_references;
};

// Builds `form` from a layout text (`source` names it in messages).
void LoadFormLayout(TForm& form, const std::string& text, const std::string& source, TLayoutBindings bindings,
                    HINSTANCE module);
// The text of an RCDATA resource of the module; throws Exception when there is none.
std::string LayoutResourceText(HINSTANCE module, const std::string& resourceName);
