// SPDX-License-Identifier: MIT
#include "bench/ToolbarLayout.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "toolkit/FormParser.h"

namespace {

// Collects every object's bounds and anchors, its parents' offsets added: the form is the
// outermost object and its children lie in its client area.
class LayoutSink : public tk::IFormSink {
 public:
  struct Object {
    std::string Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::vector<std::string> Anchors;
    int OriginX = 0, OriginY = 0;  // the parent's client origin
  };

  void BeginObject(const std::string& name, const std::string&, int) override {
    Object o;
    o.Name = name;
    if (FOpen.size() > 1) {  // below the form's children, offsets add up
      const Object& parent = FOpen.back();
      o.OriginX = parent.OriginX + parent.Left;
      o.OriginY = parent.OriginY + parent.Top;
    }
    FOpen.push_back(o);
  }

  void Property(const std::string& path, const tk::TFormValue& value, int) override {
    Object& o = FOpen.back();
    const int v = static_cast<int>(value.Integer);
    if (path == "Left")
      o.Left = v;
    else if (path == "Top")
      o.Top = v;
    else if (path == "Width")
      o.Width = v;
    else if (path == "Height")
      o.Height = v;
    else if (path == "Anchors")
      o.Anchors = value.Items;
  }

  void EndObject(int) override {
    if (FOpen.size() > 1) Done.push_back(FOpen.back());
    FOpen.pop_back();
  }

  std::vector<Object> Done;  // every object but the form

 private:
  std::vector<Object> FOpen;
};

bool Has(const std::vector<std::string>& items, const char* item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

ToolbarLayout::ToolbarLayout(const std::string& formFile) {
  std::ifstream file(formFile, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!file && !file.eof()) throw std::runtime_error("cannot read " + formFile);
  LayoutSink sink;
  tk::ParseFormText(formFile, text, sink);
  for (const auto& o : sink.Done) {
    // The widest child spans the client at the design size (the top-aligned toolbar does).
    FDesignWidth = std::max(FDesignWidth, o.Width);
    const bool movesRight = Has(o.Anchors, "akRight") && !Has(o.Anchors, "akLeft");
    FPictures[o.Name] = {tk::TRect::FromBounds(o.OriginX + o.Left, o.OriginY + o.Top, o.Width, o.Height), movesRight};
  }
}

tk::TRect ToolbarLayout::Picture(const std::string& name, int clientWidth) const {
  const Placed& p = FPictures.at(name);
  return p.MovesRight ? p.Bounds.Offset(clientWidth - FDesignWidth, 0) : p.Bounds;
}
