/*
 * Configures a QTextEdit as a plain text view whose colours come from its palette, and measures
 * text heights with a separate document. Both use the same document margin and must go on doing
 * so, or measured heights would no longer match the view.
 */
#include "platform/ui/controls/TextView.h"

#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/Keyboard.h"

#include <QTextDocument>

namespace {
const qreal documentMargin = 4;
}

TextView::TextView(QWidget *parent) : QTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAcceptRichText(false);
    setFont(Font::systemFontOfSize(17));
    document()->setDocumentMargin(documentMargin);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setEditable(false);
    applyPalette();
}

TextView::~TextView() = default;

void TextView::setText(const QString &text)
{
    // Markup in the text is shown as it is written, not interpreted.
    setPlainText(text);
}

void TextView::setTextColor(const QColor &colour)
{
    m_textColor = colour;
    applyPalette();
}

void TextView::setEditable(bool editable)
{
    if (editable)
        Keyboard::shared();
    // setReadOnly() sets interaction flags of its own, which allow selecting with the mouse, so
    // the explicit flags must come after it.
    setReadOnly(!editable);
    // A read-only view lets taps through to the row or screen beneath it.
    setTextInteractionFlags(editable ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
}

void TextView::setBackgroundColor(const QColor &colour)
{
    m_backgroundColor = colour;
    applyPalette();
}

void TextView::setContentInset(const QMargins &inset)
{
    m_contentInset = inset;
    setViewportMargins(inset);
}

void TextView::applyPalette()
{
    QPalette p = palette();
    p.setColor(QPalette::Text, m_textColor);
    p.setColor(QPalette::Base, m_backgroundColor);
    p.setColor(QPalette::Window, m_backgroundColor);
    setPalette(p);
    // A fully transparent background turns the fill off, so whatever lies behind the view shows
    // through.
    const bool filled = m_backgroundColor.alpha() > 0;
    viewport()->setAutoFillBackground(filled);
}

qreal TextView::contentHeight(const QString &text, const QFont &font, qreal width)
{
    QTextDocument document;
    document.setDocumentMargin(documentMargin);
    document.setDefaultFont(font);
    // The width includes the margin of 4 on both sides: at 200 the lines wrap at 192. Empty text
    // still measures one line plus 8.
    document.setTextWidth(width);
    document.setPlainText(text);
    return document.size().height();
}
