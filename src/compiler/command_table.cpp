// The command table, one row per command form, in matching order.
#include "compiler/command_table.h"

namespace zq1c {

const CommandRow kCommandTable[kCommandCount] = {
    {"NOP", {0x00, 0xFF}},  // no operand
    {"ACT %m", {0x3A, 1, 0xFF}},  // Var
    {"CALL %m", {0x44, 1, 0xFF}},  // Var
    {"CLEAR %m %m", {0x74, 1, 2, 0xFF}},  // Var, Var
    {"COLOR %m", {0x68, 1, 0xFF}},  // Var
    {"COMMAND %m", {0x7F, 1, 0xFF}},  // Var
    {"COPYP %a %a", {0x70, 1, 2, 0xFF}},  // aVar, aVar
    {"DUMP %b", {0x3F, 0x00, 1, 0xFF}},  // DUMP 0 Byte
    {"DUMP %b %b", {0x3F, 1, 2, 0xFF}},  // Byte, Byte
    {"FILL %m %m", {0x65, 1, 2, 0xFF}},  // Var, Var
    {"GOTO %m", {0x43, 1, 0xFF}},  // Var
    {"IFY %m %m", {0x41, 1, 2, 0xFF}},  // Var, Var
    {"IFN %m %m", {0x42, 1, 2, 0xFF}},  // Var, Var
    {"LEFT", {0x35, 0xFF}},  // no operand
    {"PIXEL %m %m", {0x64, 1, 2, 0xFF}},  // Var, Var
    {"PLANE %m", {0x67, 1, 0xFF}},  // Var
    {"POP", {0x63, 0xFF}},  // no operand
    {"PUSH", {0x73, 0xFF}},  // no operand
    {"RADAR %m", {0x3C, 1, 0xFF}},  // Var
    {"RECV %a", {0x62, 1, 0xFF}},  // aVar
    {"RECVP %a", {0x72, 1, 0xFF}},  // aVar
    {"RET", {0x33, 0xFF}},  // no operand
    {"RIGHT", {0x36, 0xFF}},  // no operand
    {"SAY %s", {0x37, 1, 0xFF}},  // Str
    {"SELECT %m %m", {0x69, 1, 2, 0xFF}},  // Var, Var
    {"SEND %m %m", {0x61, 1, 2, 0xFF}},  // Var, Var
    {"SEND %m", {0x61, 1, 0x00, 0x00, 0x00, 0xFF}},  // as SEND Var 0
    {"SENDP %a %m", {0x71, 1, 2, 0xFF}},  // aVar, Var
    {"SENDP %a", {0x71, 1, 0x00, 0x00, 0x00, 0xFF}},  // as SENDP aVar 0
    {"SET %m %m", {0x6A, 1, 2, 0xFF}},  // Var, Var
    {"SET %m", {0x6A, 1, 0x00, 0x00, 0x00, 0xFF}},  // as SET Var 0
    {"SHOT %a", {0x60, 1, 0xFF}},  // aVar
    {"SPY", {0x3B, 0xFF}},  // no operand
    {"STEP", {0x34, 0xFF}},  // no operand
    {"TEST %s", {0x52, 1, 0xFF}},  // Str
    {"TEXT %s", {0x66, 1, 0xFF}},  // Str
    {"END", {0xFF}},  // one byte FF; ends the table
};

bool is_command_name(std::string_view word) {
    for (const CommandRow& row : kCommandTable) {
        std::string_view text = row.template_text;
        if (text == "END") break;
        if (text.substr(0, text.find(' ')) == word) return true;
    }
    return false;
}

std::string command_usage_text(const CommandRow& row) {
    std::string out;
    for (const char* p = row.template_text; *p; ++p) {
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        ++p;
        out += '\t';
        switch (*p) {
        case 'm': out += "Var"; break;
        case 'a': out += "aVar"; break;
        case 'b': out += "Byte"; break;
        case 's': out += "\"Str\""; break;
        default: break;
        }
    }
    return out;
}

}  // namespace zq1c
