// A program opened in memory and compiled as the editor server compiles it, with the
// model its features receive: for testing features on their plain results, without a
// JSON session.
#pragma once

#include <memory>
#include <initializer_list>
#include <string>
#include <utility>

#include "lsp/document_store.h"
#include "lsp/program_analysis.h"
#include "lsp/program_model.h"

namespace lsp::testing {

struct OpenProgram {
    // `uri` names the program; `others` are open beside it (include files), by URI.
    explicit OpenProgram(const std::string& text,
                         std::initializer_list<std::pair<std::string, std::string>> others = {},
                         const std::string& uri = "file:///robots/P.ZQ1")
        : documents(opened(others)), document(documents.open(uri, text, 1)),
          analysis(std::make_shared<const Analysis>(analyse_program(document, documents, "/nonexistent/zq1c-lsp"))),
          model(analysis, analysis->good() ? analysis : nullptr) {}

    static DocumentStore opened(std::initializer_list<std::pair<std::string, std::string>> others) {
        DocumentStore store;
        for (const auto& [uri, text] : others) store.open(uri, text, 1);
        return store;
    }

    DocumentStore documents;
    const Document& document;
    std::shared_ptr<const Analysis> analysis;
    ProgramModel model;
};

}  // namespace lsp::testing
