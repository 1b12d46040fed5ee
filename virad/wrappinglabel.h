#pragma once

#include <QLabel>

class QResizeEvent;

namespace virad {

// A word-wrapped label that keeps its height for width to itself: it takes
// the height its text needs at its width as its minimum height, instead of
// reporting a height for width to the layouts around it. Inside a scroll
// area that resizes its content, a height for width anywhere in the content
// makes the area hold the whole content at its preferred height, so every
// stretchable gap stays at full size and the window scrolls where it need
// not; a picture scaled to its room then grows on each pass.
class WrappingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget *parent = nullptr);
    ~WrappingLabel() override;

    bool hasHeightForWidth() const override;
    void setText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitHeight();
};

} // namespace virad
