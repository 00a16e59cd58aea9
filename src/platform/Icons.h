#pragma once
// The icons that images name (Image::icon), each a drawing made with an IconPen. The scenes
// register theirs with the scene registry; the drawer draws an image's icon from there, and an
// unknown name draws nothing.
//
//   Icons icons;
//   icons.add("pause", [](const IconPen& p) { p.box(0.2f, 0.12f, 0.2f, 0.76f, 0.05f); });
//   if (const Icons::Drawing* pause = icons.find("pause")) (*pause)(IconPen({0, 0, 80, 80}, Color::white(), painter));
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/IconPen.h"

namespace ww {

class Icons {
 public:
  using Drawing = std::function<void(const IconPen&)>;

  void add(const std::string& name, Drawing drawing) { drawings_[name] = std::move(drawing); }
  // The drawing of that name, or nullptr.
  const Drawing* find(const std::string& name) const {
    auto it = drawings_.find(name);
    return it == drawings_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, drawing] : drawings_) out.push_back(name);
    return out;
  }

 private:
  std::map<std::string, Drawing> drawings_;
};

}  // namespace ww
