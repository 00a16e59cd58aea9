// No two classes of the game include each other round a loop: each class (its header and source
// together) stands on classes that do not stand on it, so it can be read, tested and changed
// without the others. The runtime's core (platform/) is one unit by design and is not asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/BuildPaths.h"
#include "support/Files.h"

namespace ww::test {
namespace {

using Graph = std::map<std::string, std::set<std::string>>;
using Loop = std::vector<std::string>;

// The loops of a graph: each set of two or more nodes that all reach one another, sorted.
std::vector<Loop> loopsOf(const Graph& graph) {
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::vector<Loop> loops;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& node) {
    index[node] = low[node] = next++;
    stack.push_back(node);
    if (auto edges = graph.find(node); edges != graph.end())
      for (const std::string& to : edges->second) {
        if (!index.count(to)) {
          visit(to);
          low[node] = std::min(low[node], low[to]);
        } else if (std::find(stack.begin(), stack.end(), to) != stack.end()) {
          low[node] = std::min(low[node], index[to]);
        }
      }
    if (low[node] != index[node]) return;
    Loop loop;
    do {
      loop.push_back(stack.back());
      stack.pop_back();
    } while (loop.back() != node);
    std::sort(loop.begin(), loop.end());
    if (loop.size() > 1) loops.push_back(loop);
  };
  for (const auto& [node, edges] : graph)
    if (!index.count(node)) visit(node);
  std::sort(loops.begin(), loops.end());
  return loops;
}

// "folder/Class" for every #include "folder/Class.h" of a source.
std::set<std::string> includedClasses(const std::string& source) {
  std::set<std::string> out;
  std::istringstream lines(source);
  std::string line;
  const std::string directive = "#include \"";
  while (std::getline(lines, line)) {
    if (!line.starts_with(directive)) continue;
    const size_t end = line.find(".h\"", directive.size());
    if (end != std::string::npos) out.insert(line.substr(directive.size(), end - directive.size()));
  }
  return out;
}

TEST(IncludeLoops, TheLoopFinderFindsEveryLoopAndNothingElse) {
  struct Case {
    const char* what;
    Graph graph;
    std::vector<Loop> loops;
  } cases[] = {
      {"a chain", {{"a", {"b"}}, {"b", {"c"}}}, {}},
      {"two classes on each other", {{"a", {"b"}}, {"b", {"a"}}}, {{"a", "b"}}},
      {"a loop of four, as play/ had", {{"w", {"m", "t"}}, {"m", {"l", "t", "w"}}, {"t", {"l", "m"}}, {"l", {"m"}}},
       {{"l", "m", "t", "w"}}},
      {"two loops apart", {{"a", {"b"}}, {"b", {"a", "c"}}, {"c", {"d"}}, {"d", {"c"}}}, {{"a", "b"}, {"c", "d"}}},
      {"a diamond", {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(loopsOf(c.graph), c.loops) << c.what;
}

TEST(IncludeLoops, NoClassOfTheGameStandsOnItself) {
  const std::filesystem::path src = std::filesystem::path(test::sourceDir()) / "src";
  const std::set<std::string> folders = {"levels", "state", "play", "screen", "menus", "rewards", "scenes"};
  Graph graph;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::filesystem::path relative = std::filesystem::relative(entry.path(), src);
    const std::string ext = relative.extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || !folders.count(relative.begin()->string()))
      continue;
    const std::string unit = (relative.parent_path() / relative.stem()).generic_string();
    for (const std::string& included : includedClasses(readFile(entry.path())))
      if (included != unit) graph[unit].insert(included);
  }
  EXPECT_GT(graph.size(), 50u) << "the sources were not found under " << src;
  for (const Loop& loop : loopsOf(graph)) {
    std::string members;
    for (const std::string& member : loop) members += " " + member;
    ADD_FAILURE() << "these include one another round a loop:" << members;
  }
}

}  // namespace
}  // namespace ww::test
