#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/FontGlyphSource.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace eng {

// TrueType text. The font name goes through the resource folder's font map;
// the size is in design points and glyphs are rasterised at the content
// scale. With dimensions the text is wrapped to the box width and aligned
// inside the box, and the box is the content size; without, the content
// size fits the text. The anchor is the centre. Colour and opacity tint the
// glyphs. Any change of text, font or box lays the text out again.
class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                         TextHAlign hAlign, TextVAlign vAlign = TextVAlign::Top);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                        TextHAlign hAlign, TextVAlign vAlign);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    const std::string& getFontName() const { return fontName_; }
    void setFontName(const std::string& name);
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    Size getDimensions() const { return box_.dimensions; }
    void setDimensions(Size dimensions);
    TextHAlign getHorizontalAlignment() const { return box_.hAlign; }
    void setHorizontalAlignment(TextHAlign a);
    TextVAlign getVerticalAlignment() const { return box_.vAlign; }
    void setVerticalAlignment(TextVAlign a);
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    // The laid-out glyphs in the label's own space.
    const TextLayout& getLayout() const { return layout_; }

    void draw(Renderer& renderer, const Affine& worldTransform) override;

protected:
    Label() = default;

private:
    void relayout();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    TextBox box_;
    BlendFunc blend_ = kBlendPremultiplied;
    std::shared_ptr<FontAtlas> atlas_;
    TextLayout layout_;
    std::vector<Quad> quads_; // scratch for draw
};

} // namespace eng
