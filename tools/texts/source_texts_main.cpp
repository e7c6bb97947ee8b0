// Lists every source text the program looks up, for the string tables of
// every interface language to be held to.
//
//   source_texts --write   writes resources/lproj/source-texts.json
//   source_texts --check   exits 1 when that file differs from the sources
//
// An optional last argument names the repository (default: the one this
// program was built from).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "texts/source_list.h"
#include "texts/source_scan.h"
#include "texts/text_rules.h"

namespace {

constexpr const char* kListPath = "resources/lproj/source-texts.json";
constexpr const char* kRegenerate = "cmake --build build --target source-texts";

// A file that cannot be opened reads as an empty string, so a missing list is compared like any
// other text and gets no message of its own.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns 2 so that a wrong call can be told from the 1 that a failed write or a differing list
// gives.
int usage() {
  std::fputs("usage: source_texts --write | --check [REPOSITORY]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) return usage();
  const std::string mode = argv[1];
  if (mode != "--write" && mode != "--check") return usage();
  const std::filesystem::path root = argc == 3 ? std::filesystem::path(argv[2]) : std::filesystem::path(QUELTO_SOURCE_DIR);

  using namespace quelto::texts;
  const SourceScan scan = scanSourceTree(root / "src", literalRules());
  // Neither kind of warning changes the exit code: it depends on the list file alone.
  for (const ScanFinding& finding : scan.unplaced) {
    std::fprintf(stderr, "warning: src/%s: \"%s\" is neither looked up nor named in tools/texts/text_rules.cpp\n",
                 finding.where.c_str(), finding.text.c_str());
  }
  for (const ScanFinding& rule : scan.unusedRules) {
    std::fprintf(stderr, "warning: the rule for src/%s \"%s\" in tools/texts/text_rules.cpp matches nothing\n",
                 rule.where.c_str(), rule.text.c_str());
  }
  const std::string listed = sourceListJson(sourceList(scan.sources, scan.optionalSources));
  const std::filesystem::path listFile = root / kListPath;

  if (mode == "--write") {
    // Binary mode keeps the bytes as generated, which --check relies on when it reads the file
    // back and compares it whole.
    std::ofstream out(listFile, std::ios::binary | std::ios::trunc);
    out << listed;
    // Output is buffered, so a full disk may show only once it is flushed. A stream that failed to
    // open is caught here too.
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", listFile.c_str());
      return 1;
    }
    std::printf("%s: %zu source texts\n", kListPath, scan.sources.size());
    return 0;
  }

  const std::string checkedIn = readFile(listFile);
  // Bytes are compared, so a change of layout, or of a plural or optional mark, counts as a
  // difference as well.
  if (checkedIn == listed) return 0;
  std::string error;
  std::set<std::string> before;
  // Only the source names are compared from here on. When just a mark changed, no "new" or "gone"
  // line appears, only the closing message. A list that cannot be parsed leaves this set empty,
  // and every scanned source is then printed as new.
  if (const auto list = readSourceList(checkedIn, error)) {
    for (const SourceText& text : *list) before.insert(text.source);
  }
  for (const std::string& source : scan.sources) {
    if (!before.contains(source)) std::fprintf(stderr, "new: \"%s\"\n", source.c_str());
  }
  for (const std::string& source : before) {
    if (!scan.sources.contains(source)) std::fprintf(stderr, "gone: \"%s\"\n", source.c_str());
  }
  std::fprintf(stderr, "%s differs from the texts the program looks up. Regenerate it with\n  %s\n", kListPath,
               kRegenerate);
  return 1;
}
