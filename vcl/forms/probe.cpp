#include "probe.h"

#include "application.h"
#include "probe_protocol.h"
#include "probe_query.h"

TProbeQuery TProbeQuery::Parse(const std::string& text) {
    TProbeQuery query;
    size_t open = text.find('[');
    query.name = text.substr(0, open);
    if (query.name.empty()) throw EProbeError("no property named");
    if (open == std::string::npos) return query;
    if (text.back() != ']') throw EProbeError("no ']' after the arguments of " + query.name);
    std::string args = text.substr(open + 1, text.size() - open - 2);
    size_t start = 0;
    for (;;) {
        size_t comma = args.find(',', start);
        std::string arg = Trim(args.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        int value = 0;
        if (!TryStrToInt(arg, value)) throw EProbeError("'" + arg + "' is not a number");
        query.args.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return query;
}

int TProbeQuery::Index(size_t i, int count) const {
    if (i >= args.size()) throw EProbeError(name + " wants " + std::to_string(i + 1) + " argument(s)");
    int value = args[i];
    if (value < 0 || value >= count)
        throw EProbeError(name + ": " + std::to_string(value) + " is out of range (" + std::to_string(count) + ")");
    return value;
}

namespace {

std::string Ask(const TComponent& component, const std::string& property) {
    TProbeQuery query = TProbeQuery::Parse(property);
    std::string value;
    if (!component.ProbeProperty(query, value))
        throw EProbeError(std::string(component.ClassName()) + " " + component.Name() + " has no property " +
                          query.name);
    return value;
}

}  // namespace

std::string ProbeValue(const std::string& query) {
    size_t dot = query.find('.');
    if (dot == std::string::npos) throw EProbeError("a query is Form.Property or Form.Component.Property");
    std::string formName = query.substr(0, dot);
    std::string rest = query.substr(dot + 1);
    if (formName == "Application") return Ask(*Application, rest);
    TForm* form = Application->FindForm(formName);
    if (!form) throw EProbeError("no form " + formName);
    size_t next = rest.find('.');
    size_t bracket = rest.find('[');
    if (next != std::string::npos && (bracket == std::string::npos || next < bracket)) {
        std::string componentName = rest.substr(0, next);
        if (TComponent* component = form->FindComponent(componentName)) return Ask(*component, rest.substr(next + 1));
        std::string value;
        if (form->ProbeProperty(TProbeQuery::Parse(rest), value)) return value;
        throw EProbeError("the form " + formName + " has no component " + componentName);
    }
    return Ask(*form, rest);
}

LRESULT AnswerProbe(HWND replyWindow, const COPYDATASTRUCT& data, HWND ownWindow) {
    if (data.dwData != kProbeQuery || !replyWindow || data.cbData > kProbeMaxQuery) return FALSE;
    std::string query = data.lpData ? std::string(static_cast<const char*>(data.lpData), data.cbData) : "";
    std::string text;
    ULONG_PTR kind = kProbeAnswer;
    try {
        text = ProbeValue(query);
    } catch (const std::exception& e) {
        text = e.what();
        kind = kProbeError;
    }
    COPYDATASTRUCT answer{kind, static_cast<DWORD>(text.size()), text.data()};
    // A client that hangs never holds the program up for long.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(replyWindow, WM_COPYDATA, reinterpret_cast<WPARAM>(ownWindow),
                        reinterpret_cast<LPARAM>(&answer), SMTO_ABORTIFHUNG, 2000, &ignored);
    return TRUE;
}
