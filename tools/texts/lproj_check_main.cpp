// Checks interface-language tables against the list of source texts; what a
// translator runs after each change to a table.
//
//   lproj_check de                     the folder de.lproj of this repository
//   lproj_check path/to/de.lproj ...   given folders
//   lproj_check --all [LPROJ_DIR]      every "<code>.lproj" folder there
//
// The list is "source-texts.json" beside the folders unless --list names
// another. Prints every problem with its file and key; exits 1 when there is
// one.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "texts/source_list.h"
#include "texts/table_checks.h"

namespace {

namespace fs = std::filesystem;

int usage() {
  std::fputs(
      "usage: lproj_check [--list FILE] CODE-OR-FOLDER...\n"
      "       lproj_check [--list FILE] --all [LPROJ_DIR]\n",
      stderr);
  return 2;
}

fs::path defaultTablesFolder() { return fs::path(QUELTO_SOURCE_DIR) / "resources" / "lproj"; }

// A folder as given, else the folder of a language code in this repository.
fs::path folderOf(const std::string& argument) {
  std::error_code error;
  if (fs::is_directory(argument, error)) return fs::path(argument).lexically_normal();
  return defaultTablesFolder() / (argument + ".lproj");
}

}  // namespace

int main(int argc, char** argv) {
  fs::path listFile;
  bool all = false;
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list") == 0 && i + 1 < argc) {
      listFile = argv[++i];
    } else if (std::strcmp(argv[i], "--all") == 0) {
      all = true;
    } else if (argv[i][0] == '-') {
      return usage();
    } else {
      arguments.emplace_back(argv[i]);
    }
  }
  std::vector<fs::path> folders;
  if (all) {
    if (arguments.size() > 1) return usage();
    const fs::path root = arguments.empty() ? defaultTablesFolder() : fs::path(arguments.front());
    std::error_code error;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
      if (it->is_directory() && it->path().extension() == ".lproj") folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end());
    if (listFile.empty()) listFile = root / "source-texts.json";
  } else {
    if (arguments.empty()) return usage();
    for (const std::string& argument : arguments) folders.push_back(folderOf(argument));
    if (listFile.empty()) listFile = folders.front().parent_path() / "source-texts.json";
  }

  std::ifstream in(listFile, std::ios::binary);
  std::string error;
  const auto list = quelto::texts::readSourceList(std::string(std::istreambuf_iterator<char>(in), {}), error);
  if (!list) {
    std::fprintf(stderr, "%s: cannot read the list of source texts: %s\n", listFile.c_str(), error.c_str());
    return 1;
  }

  bool failed = false;
  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    std::error_code missing;
    if (!fs::is_directory(folder, missing)) {
      std::fprintf(stderr, "%s: no such folder\n", folder.c_str());
      failed = true;
      continue;
    }
    const auto problems = quelto::texts::checkLanguageFolder(folder, *list);
    for (const auto& problem : problems) {
      std::string where = name;
      if (!problem.file.empty()) where += "/" + problem.file;
      if (!problem.key.empty()) where += ": \"" + problem.key + "\"";
      std::printf("%s: %s\n", where.c_str(), problem.message.c_str());
    }
    if (problems.empty()) {
      std::printf("%s: ok, %zu source texts\n", name.c_str(), list->size());
    } else {
      std::printf("%s: %zu problems\n", name.c_str(), problems.size());
      failed = true;
    }
  }
  return failed ? 1 : 0;
}
