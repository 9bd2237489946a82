#include "layout.h"

#include <cctype>

namespace {

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Token {
    enum Kind { End, Name, Text, Number, Symbol } kind = End;
    std::string text;  // the name, the text, or the symbol
    int number = 0;
    int line = 1;
};

// Splits the layout text into names, texts, numbers and one-character symbols.
class Lexer {
public:
    Lexer(const std::string& text, const std::string& source) : m_text(text), m_source(source) {}

    Token Next() {
        SkipBlanks();
        Token t;
        t.line = m_line;
        if (m_pos >= m_text.size()) return t;
        char c = m_text[m_pos];
        if (IsNameStart(c)) {
            size_t start = m_pos;
            while (m_pos < m_text.size() && IsNameChar(m_text[m_pos])) ++m_pos;
            t.kind = Token::Name;
            t.text = m_text.substr(start, m_pos - start);
        } else if (c == '\'') {
            t.kind = Token::Text;
            t.text = ReadText();
        } else if (c == '$' || c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            t.kind = Token::Number;
            t.number = ReadNumber();
        } else {
            t.kind = Token::Symbol;
            t.text = std::string(1, c);
            ++m_pos;
        }
        return t;
    }

    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw EFormLayoutError(m_source + ", line " + std::to_string(line) + ": " + message);
    }

private:
    void SkipBlanks() {
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos];
            if (c == '\n') {
                ++m_line;
                ++m_pos;
            } else if (static_cast<unsigned char>(c) <= ' ') {
                ++m_pos;
            } else if (c == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/') {
                while (m_pos < m_text.size() && m_text[m_pos] != '\n') ++m_pos;
            } else {
                break;
            }
        }
    }

    std::string ReadText() {
        std::string out;
        ++m_pos;  // opening quote
        for (;;) {
            if (m_pos >= m_text.size() || m_text[m_pos] == '\n') Fail(m_line, "a text is not closed");
            char c = m_text[m_pos++];
            if (c != '\'') {
                out += c;
            } else if (m_pos < m_text.size() && m_text[m_pos] == '\'') {
                out += '\'';
                ++m_pos;
            } else {
                return out;
            }
        }
    }

    int ReadNumber() {
        size_t start = m_pos;
        if (m_text[m_pos] == '-') ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '$') ++m_pos;
        // Letters run on into the number, so that "12x" is refused whole.
        while (m_pos < m_text.size() && IsNameChar(m_text[m_pos])) ++m_pos;
        std::string number = m_text.substr(start, m_pos - start);
        int value = 0;
        bool negativeHex = number.size() > 1 && number[0] == '-' && number[1] == '$';
        if (negativeHex || !TryStrToInt(number, value)) Fail(m_line, "'" + number + "' is not a number");
        return value;
    }

    const std::string& m_text;
    const std::string& m_source;
    size_t m_pos = 0;
    int m_line = 1;
};

class Parser {
public:
    Parser(const std::string& text, const std::string& source) : m_lexer(text, source) { Advance(); }

    std::unique_ptr<TLayoutObject> ParseRoot() {
        auto root = ParseObject();
        if (m_token.kind != Token::End) Fail("text after the form's end");
        return root;
    }

private:
    void Advance() { m_token = m_lexer.Next(); }
    [[noreturn]] void Fail(const std::string& message) const { m_lexer.Fail(m_token.line, message); }
    bool IsSymbol(char c) const { return m_token.kind == Token::Symbol && m_token.text[0] == c; }
    bool IsWord(const char* word) const { return m_token.kind == Token::Name && m_token.text == word; }

    std::string ExpectName(const char* what) {
        if (m_token.kind != Token::Name) Fail(std::string("expected ") + what);
        std::string name = m_token.text;
        Advance();
        return name;
    }
    void ExpectSymbol(char c) {
        if (!IsSymbol(c)) Fail(std::string("expected '") + c + "'");
        Advance();
    }

    std::unique_ptr<TLayoutObject> ParseObject() {
        if (!IsWord("object")) Fail("expected 'object'");
        auto object = std::make_unique<TLayoutObject>();
        object->line = m_token.line;
        Advance();
        object->name = ExpectName("a component name");
        ExpectSymbol(':');
        object->className = ExpectName("a class name");
        while (!IsWord("end")) {
            if (m_token.kind == Token::End) m_lexer.Fail(object->line, "object " + object->name + " has no 'end'");
            if (IsWord("object")) {
                object->children.push_back(ParseObject());
            } else {
                object->properties.push_back(ParseProperty());
            }
        }
        Advance();
        return object;
    }

    TLayoutProperty ParseProperty() {
        TLayoutProperty property;
        property.name = ExpectName("a property name");
        while (IsSymbol('.')) {
            Advance();
            property.name += "." + ExpectName("a property name after '.'");
        }
        ExpectSymbol('=');
        property.value = ParseValue();
        return property;
    }

    TLayoutValue ParseValue() {
        int line = m_token.line;
        switch (m_token.kind) {
            case Token::Text: {
                std::string text = m_token.text;
                Advance();
                return TLayoutValue::MakeText(std::move(text), line);
            }
            case Token::Number: {
                int number = m_token.number;
                Advance();
                return TLayoutValue::MakeNumber(number, line);
            }
            case Token::Name: {
                std::string name = m_token.text;
                Advance();
                return TLayoutValue::MakeName(std::move(name), line);
            }
            default: break;
        }
        if (IsSymbol('[')) {
            Advance();
            std::vector<std::string> names;
            while (!IsSymbol(']')) {
                if (!names.empty()) ExpectSymbol(',');
                names.push_back(ExpectName("a name in the set"));
            }
            Advance();
            return TLayoutValue::MakeSet(std::move(names), line);
        }
        if (IsSymbol('(')) {
            Advance();
            std::vector<TLayoutValue> items;
            while (!IsSymbol(')')) {
                if (!items.empty()) ExpectSymbol(',');
                items.push_back(ParseValue());
            }
            Advance();
            return TLayoutValue::MakeList(std::move(items), line);
        }
        Fail("expected a value");
    }

    Lexer m_lexer;
    Token m_token;
};

}  // namespace

void TLayoutValue::Mismatch(const std::string& what, const char* wanted) const {
    throw EFormLayoutError(what + " wants " + wanted);
}

const std::string& TLayoutValue::AsText(const std::string& what) const {
    if (m_kind != Text) Mismatch(what, "a text");
    return m_text;
}

int TLayoutValue::AsInt(const std::string& what) const {
    if (m_kind != Number) Mismatch(what, "a number");
    return m_number;
}

const std::string& TLayoutValue::AsName(const std::string& what) const {
    if (m_kind != Name) Mismatch(what, "a name");
    return m_text;
}

bool TLayoutValue::AsBool(const std::string& what) const {
    if (m_kind == Name && SameText(m_text, "True")) return true;
    if (m_kind == Name && SameText(m_text, "False")) return false;
    Mismatch(what, "True or False");
}

TColor TLayoutValue::AsColor(const std::string& what) const {
    TColor color = 0;
    if (m_kind == Number) return m_number;
    if (m_kind == Name && IdentToColor(m_text, color)) return color;
    Mismatch(what, "a colour");
}

const std::vector<std::string>& TLayoutValue::AsSet(const std::string& what) const {
    if (m_kind != Set) Mismatch(what, "a set such as [a, b]");
    return m_set;
}

const std::vector<TLayoutValue>& TLayoutValue::AsList(const std::string& what) const {
    if (m_kind != List) Mismatch(what, "a list such as (a, b)");
    return m_list;
}

TLayoutValue TLayoutValue::Make(Kind kind, int line) {
    TLayoutValue v;
    v.m_kind = kind;
    v.m_line = line;
    return v;
}

TLayoutValue TLayoutValue::MakeText(std::string text, int line) {
    TLayoutValue v = Make(Text, line);
    v.m_text = std::move(text);
    return v;
}

TLayoutValue TLayoutValue::MakeNumber(int number, int line) {
    TLayoutValue v = Make(Number, line);
    v.m_number = number;
    return v;
}

TLayoutValue TLayoutValue::MakeName(std::string name, int line) {
    TLayoutValue v = Make(Name, line);
    v.m_text = std::move(name);
    return v;
}

TLayoutValue TLayoutValue::MakeSet(std::vector<std::string> names, int line) {
    TLayoutValue v = Make(Set, line);
    v.m_set = std::move(names);
    return v;
}

TLayoutValue TLayoutValue::MakeList(std::vector<TLayoutValue> items, int line) {
    TLayoutValue v = Make(List, line);
    v.m_list = std::move(items);
    return v;
}

std::unique_ptr<TLayoutObject> ParseLayout(const std::string& text, const std::string& source) {
    return Parser(text, source).ParseRoot();
}
