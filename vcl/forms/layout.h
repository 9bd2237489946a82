// The text of a form layout, parsed: one object per component, in declaration
// order, each with its design values and its nested components.
//
//   object DorvaneDialog: TDorvaneDialog     // the form: its name and class
//     Caption = 'Dorvane'                      // a text: '' stands for one quote
//     BorderStyle = bsDialog                   // a name
//     Color = $00EBEBEB                        // a number, decimal or $hex
//     BorderIcons = [biSystemMenu]             // a set of names
//     OnClose = FormClose                      // an event and its handler's name
//     object imgBg: TImage                     // a component inside the form
//       Font.Height = -11                      // a value of a part
//       Picture = DIALOG_BG                    // a bitmap resource of the program
//     end
//     object ListView1: TListView
//       ColumnWidths = (30, 200, 80)           // a list of values
//     end
//   end
//
// "//" starts a comment that runs to the end of the line. Errors are
// EFormLayoutError, naming the layout and the line.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "color.h"
#include "sysutils.h"

class EFormLayoutError : public Exception {
public:
    using Exception::Exception;
};

class TLayoutValue {
public:
    enum Kind { Text, Number, Name, Set, List };

    Kind ValueKind() const { return m_kind; }
    int Line() const { return m_line; }

    // Each throws EFormLayoutError (naming `what`, the property) when the
    // value is of another kind; the loader adds the line.
    const std::string& AsText(const std::string& what) const;
    int AsInt(const std::string& what) const;
    const std::string& AsName(const std::string& what) const;
    bool AsBool(const std::string& what) const;     // True or False
    TColor AsColor(const std::string& what) const;  // a number or a colour name
    const std::vector<std::string>& AsSet(const std::string& what) const;
    const std::vector<TLayoutValue>& AsList(const std::string& what) const;

    static TLayoutValue MakeText(std::string text, int line);
    static TLayoutValue MakeNumber(int number, int line);
    static TLayoutValue MakeName(std::string name, int line);
    static TLayoutValue MakeSet(std::vector<std::string> names, int line);
    static TLayoutValue MakeList(std::vector<TLayoutValue> items, int line);

private:
    static TLayoutValue Make(Kind kind, int line);
    [[noreturn]] void Mismatch(const std::string& what, const char* wanted) const;

    Kind m_kind = Text;
    int m_line = 0;
    std::string m_text;  // Text and Name
    int m_number = 0;
    std::vector<std::string> m_set;
    std::vector<TLayoutValue> m_list;
};

struct TLayoutProperty {
    std::string name;  // "Caption", "Font.Height"
    TLayoutValue value;
};

struct TLayoutObject {
    std::string name;       // "imgBg"
    std::string className;  // "TImage"
    int line = 0;
    std::vector<TLayoutProperty> properties;
    std::vector<std::unique_ptr<TLayoutObject>> children;
};

// Parses a whole layout; `source` names it in error messages.
std::unique_ptr<TLayoutObject> ParseLayout(const std::string& text, const std::string& source);

// A value that is one name of a fixed list, read as what the list gives it;
// throws EFormLayoutError naming the property for any other value.
template <typename T>
T DesignEnum(const TLayoutValue& value, const std::string& property,
             std::initializer_list<std::pair<const char*, T>> names) {
    const std::string& name = value.AsName(property);
    for (const auto& n : names)
        if (name == n.first) return n.second;
    throw EFormLayoutError("no " + property + " " + name);
}

// A set of such names, their values or-ed together.
template <typename T>
unsigned DesignSet(const TLayoutValue& value, const std::string& property,
                   std::initializer_list<std::pair<const char*, T>> names) {
    unsigned result = 0;
    for (const std::string& name : value.AsSet(property)) {
        bool known = false;
        for (const auto& n : names) {
            if (name == n.first) {
                result |= static_cast<unsigned>(n.second);
                known = true;
            }
        }
        if (!known) throw EFormLayoutError("no " + property + " " + name);
    }
    return result;
}
