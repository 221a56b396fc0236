#pragma once

#include <string>

namespace cutline {

class Node;

// A node and its subtree as one line of JSON, for scripts and scenario
// tests: {"name", "path", "active", "visible", "rect": [x, y, width, height]
// on the canvas, then "picture" and "color" of an Image, "text" (and its
// "color") of a Text, and "children"}.
std::string DumpNode(const Node& node);

}  // namespace cutline
