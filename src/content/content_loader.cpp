/*
 * Turns a named resource into a typed record. Text resources are read and deciphered, sheets are
 * only read, and both then meet in Parse, which parses the JSON and maps it onto the record.
 * Failures on the way are rethrown as one error type that carries the resource path and the step.
 * The parser's memory is shared by successive calls, so one loader must not parse on two threads
 * at once.
 */
#include "content/content_loader.h"

#include "content/record_mapping.h"
#include "core/json_syntax.h"
#include "core/utility.h"
#include "platform/resource_folder.h"

namespace cutline {

// Keeps the simdjson type out of the header.
struct ContentLoader::Parser {
  simdjson::dom::parser parser;
};

ContentLoader::ContentLoader(const ResourceFolder& folder, std::string passphrase)
    : folder_(folder), passphrase_(std::move(passphrase)), parser_(std::make_unique<Parser>()) {}

// Defined here because destroying the parser needs its complete type, which the header only
// declares.
ContentLoader::~ContentLoader() = default;

std::string ContentLoader::ReadResource(const std::string& path) const {
  auto bytes = folder_.Read(path);
  if (!bytes) throw ContentLoadError(path, LoadStep::Read, "cannot read " + folder_.Describe(path));
  return std::move(*bytes);
}

std::string ContentLoader::Decipher(std::string_view name) const {
  std::string path = TextPath(name);
  std::string cipherText = ReadResource(path);
  try {
    return Utility::Decrypt(cipherText, passphrase_);
  } catch (const CipherError& error) {
    // A cipher error knows its step but not the file, so the path is added here.
    throw ContentLoadError(
        path, error.step() == CipherStep::Base64 ? LoadStep::Base64 : LoadStep::Decipher,
        error.what());
  }
}

template <class Record>
Record ContentLoader::Parse(std::string text, std::string_view resource) {
  size_t size = text.size();
  // The parser reads a little past the end; give it the room in place.
  if (text.capacity() < size + simdjson::SIMDJSON_PADDING) {
    // Only the capacity grows; the size stays, so the padding never counts as JSON.
    text.reserve(size + simdjson::SIMDJSON_PADDING);
  }
  // Grown with room to spare: resources of about the same size follow each
  // other, and each growth costs fresh memory.
  simdjson::dom::parser& parser = parser_->parser;
  // A text of 1000 bytes allocates for 1500, so a following one of 1400 needs no new memory.
  if (parser.capacity() < size && parser.allocate(size + size / 2) != simdjson::SUCCESS) {
    throw ContentLoadError(std::string(resource), LoadStep::Json, "out of memory");
  }
  simdjson::dom::element root;
  // The false tells simdjson not to copy the text for padding, which makes the reserve above a
  // precondition. The element refers to parser memory that the next parse overwrites, so the
  // record is filled before returning.
  auto error = parser.parse(text.data(), size, false).get(root);
  if (error != simdjson::SUCCESS) {
    // The fast parser says what but not where; the checker finds the place.
    std::string detail = simdjson::error_message(error);
    if (auto syntax = JsonSyntax::FindError(std::string_view(text.data(), size))) {
      detail = "line " + std::to_string(syntax->line) + ", column " +
               std::to_string(syntax->column) + ": " + syntax->message;
    }
    throw ContentLoadError(std::string(resource), LoadStep::Json, detail);
  }
  Record record;
  try {
    RecordReader::Read(root, record);
  } catch (const MappingError& mapping) {
    throw ContentLoadError(std::string(resource), mapping.Record(), mapping.Member(),
                           mapping.what());
  }
  return record;
}

template <class Record>
Record ContentLoader::Load(std::string_view name) {
  return Parse<Record>(Decipher(name), TextPath(name));
}

template <class Record>
Record ContentLoader::LoadSheet(std::string_view name) {
  // The path serves both as the place to read and as the name in errors.
  std::string path = SheetPath(name);
  return Parse<Record>(ReadResource(path), path);
}

// The template bodies are visible only here, so each record type must be instantiated explicitly.
// A type left out of the list compiles in its caller but fails to link.
#define CUTLINE_CONTENT_RECORD(Record)                                \
  template Record ContentLoader::Load<Record>(std::string_view);      \
  template Record ContentLoader::LoadSheet<Record>(std::string_view); \
  template Record ContentLoader::Parse<Record>(std::string, std::string_view);

CUTLINE_CONTENT_RECORD(LocalizedTableList)
CUTLINE_CONTENT_RECORD(Chapter)
CUTLINE_CONTENT_RECORD(ItemList)
CUTLINE_CONTENT_RECORD(EvidenceList)
CUTLINE_CONTENT_RECORD(TabletContentList)
CUTLINE_CONTENT_RECORD(LocalizedImageData)
CUTLINE_CONTENT_RECORD(CharacterData)

#undef CUTLINE_CONTENT_RECORD

}  // namespace cutline
