// Errors and warnings as the module hands them to the page.
#include "module_diagnostics.h"

#include "base/json_writer.h"
#include "language/warnings.h"

namespace playground {

// Turns errors and warnings into JSON arrays that keep the order of their input. An error comes
// from error_json as a finished text and is only joined to the others, while a warning is built
// member by member from the finding, its place and the table row found by its number. Neither
// function keeps state between calls.
std::string errors_json(const std::vector<zq1c::CompileError>& errors) {
    std::string text = "[";
    for (const zq1c::CompileError& error : errors) {
        // The text starts as "[", so a size above 1 means an element is already there and needs a
        // comma behind it.
        if (text.size() > 1) text += ',';
        text += zq1c::error_json(error);
    }
    return text + "]";
}

std::string warnings_json(const std::vector<zq1c::lint::Finding>& findings) {
    zq1c::JsonWriter out;
    out.begin_array();
    for (const zq1c::lint::Finding& finding : findings) {
        // The row may be null for a number the table does not hold. Name, title and cause are then
        // written as empty strings, so that each object has the same members.
        const zq1c::WarningEntry* entry = zq1c::find_warning(finding.number);
        const zq1c::lint::Place& place = finding.place;
        out.begin_object();
        out.key("number").number(finding.number);
        out.key("code").text(zq1c::warning_code(finding.number));
        out.key("name").text(entry ? entry->name : "");
        out.key("message").text(finding.message);
        out.key("file").text(place.file).key("file_index").number(place.file_index);
        out.key("line").number(place.line);
        out.key("column").number(place.column).key("end_column").number(place.end_column);
        out.key("title").text(entry ? entry->title : "");
        out.key("cause").text(entry ? entry->cause : "");
        out.end_object();
    }
    out.end_array();
    return out.str();
}

}  // namespace playground
