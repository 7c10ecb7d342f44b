#pragma once

#include "platform/ui/navigation/BarButtonItem.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

#include <optional>

// The drawn face of a bar button item inside a navigation bar or toolbar: bordered, done and back
// buttons in the bar's tint, plain items as white glyphs. A click triggers the item.
class BarButton final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarButton)

public:
    enum class Kind { Item, Back };

    // A button for an item (the item stays its owner's).
    BarButton(BarButtonItem *item, QWidget *parent);
    // The back button of a navigation bar, with the previous screen's title.
    BarButton(const QString &backTitle, QWidget *parent);
    ~BarButton() override;

    BarButtonItem *item() const { return m_item; }
    Kind kind() const { return m_kind; }
    void setTintColor(const QColor &tint);
    // The height of the button's face; the bar centres it.
    static constexpr int faceHeight = 30;

    QSize sizeHint() const override;

    // The width a back button takes in the room a bar leaves it: its whole title's, else all the
    // room while that still shows three characters of the title, else the width of "Back", else the
    // arrow's alone.
    int backWidthWithin(int room) const;
    // What a back button shows at its width, on the same steps.
    QString shownBackTitle() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void sync();
    void drawGlyph(QPainter &painter, const QRectF &box, const QColor &colour) const;
    int backFaceWidth(const QString &title) const;
    std::optional<QString> backTitleFitting(int faceWidth) const;

    QPointer<BarButtonItem> m_item;
    Kind m_kind = Kind::Item;
    QColor m_tint = QColor(0, 0, 0);
};
