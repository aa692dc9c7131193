#pragma once

// What every reader must hold: an input is refused, or it saves to bytes that load again and save
// the same. Each fuzz target supplies CheckInput, which aborts otherwise.

#include <sstream>
#include <string>

void CheckInput(const std::string& bytes);

void Require(bool condition, const char* what);

template <typename Document>
bool Load(Document& document, const std::string& bytes)
{
    std::istringstream stream(bytes);
    document.LoadObject(stream);
    return document.IsGood();
}

template <typename Document>
std::string Saved(Document& document)
{
    std::ostringstream stream;
    Require(document.SaveObject(stream).good(), "what was accepted can be saved");
    return std::move(stream).str();
}

template <typename Document>
void CheckSavedFile(const std::string& saved)
{
    Document again;
    Require(Load(again, saved), "what was saved loads again");
    Require(Saved(again) == saved, "the second save is like the first");
}

template <typename Document>
void CheckDocument(const std::string& bytes)
{
    if (Document document; Load(document, bytes))
        CheckSavedFile<Document>(Saved(document));
}
