/*
 * Appends JSON to one shared string while walking the node tree depth first, so a parent's own
 * fields come before those of its children. Each node writes its own opening and closing brace,
 * and the parent adds the commas in between.
 */
#include "engine/node_dump.h"

#include "engine/image.h"
#include "engine/json_text.h"
#include "engine/node.h"
#include "engine/text.h"

namespace cutline {

namespace {

void Dump(const Node& node, std::string& out) {
  Rect r = node.worldRect();
  out += "{\"name\":" + JsonQuote(node.name()) + ",\"path\":" + JsonQuote(node.path());
  out += std::string(",\"active\":") + (node.activeSelf() ? "true" : "false");
  out += std::string(",\"visible\":") + (node.visible() ? "true" : "false");
  out += ",\"rect\":[" + JsonNumber(r.x) + "," + JsonNumber(r.y) + "," + JsonNumber(r.width) + "," +
         JsonNumber(r.height) + "]";
  // When a node has both an Image and a Text, the Image's colour is written and the Text's is left
  // out, so the "color" key appears once. The text itself is still added below.
  if (const Image* image = node.GetComponent<Image>()) {
    out += ",\"picture\":" + JsonQuote(image->picture()) +
           ",\"color\":" + JsonQuote(ColorHex(image->color()));
    if (image->greyscale()) out += ",\"greyscale\":true";
    if (image->fillMethod() != FillMethod::None)
      out += ",\"fill\":" + JsonNumber(image->fillAmount(), 3);
  } else if (const Text* text = node.GetComponent<Text>()) {
    out += ",\"color\":" + JsonQuote(ColorHex(text->color()));
  }
  if (const Text* text = node.GetComponent<Text>()) out += ",\"text\":" + JsonQuote(text->text());
  if (node.childCount() > 0) {
    out += ",\"children\":[";
    for (size_t i = 0; i < node.childCount(); ++i) {
      if (i > 0) out += ',';
      Dump(*node.child(i), out);
    }
    out += ']';
  }
  out += '}';
}

}  // namespace

std::string DumpNode(const Node& node) {
  std::string out;
  Dump(node, out);
  return out;
}

}  // namespace cutline
