#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Html.h"
#include "platform/Node.h"
#include "platform/TextStyle.h"

namespace platform {

class TextLayout;

/// Text set in a box. It lets the pointer pass unless `takesPointer` is set. Text that overflows is not cut off.
class Text : public Node {
public:
    /// The node stands at the box's corner. A side of 0 is open: the text is aligned to the corner on that axis.
    explicit Text(const TextStyle& style = {}, const Rect& box = {}, std::string_view text = {});
    ~Text() override;

    /// Shown literally. Setting what is there already costs nothing.
    void setText(std::string_view text);
    void setHtml(std::string_view html);
    /// Without markup.
    std::string text() const;
    const std::vector<TextRun>& runs() const { return runs_; }

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    Size box() const { return box_; }
    void setBox(Size box);

    /// Of the text as it is set: wrapped and shrunk.
    double textWidth() const;
    double textHeight() const;
    /// Where the lines lie, in the node's coordinates.
    Rect textBounds() const;
    /// What `shrinkToFit` made of the size: 1 when the text fits as it is.
    double shrinkage() const;

    Rect contentBounds() const override;
    Rect paintedBounds() const override;
    void paint(Canvas& canvas) const override;

protected:
    const TextLayout& layout() const;

private:
    void setRuns(std::vector<TextRun> runs);
    void invalidate();

    TextStyle style_;
    Size box_;
    std::vector<TextRun> runs_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}
