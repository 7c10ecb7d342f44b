#pragma once

#include <QColor>
#include <QMargins>
#include <QTextEdit>

// A multi-line text view: plain text in one font and colour, scrolling when it runs long, read-only
// unless made editable, with a content inset around the text area. Clear background by default.
class TextView : public QTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextView)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    explicit TextView(QWidget *parent = nullptr);
    ~TextView() override;

    QString text() const { return toPlainText(); }
    void setText(const QString &text);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &colour);

    bool isEditable() const { return !isReadOnly(); }
    void setEditable(bool editable);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &colour);

    QMargins contentInset() const { return m_contentInset; }
    virtual void setContentInset(const QMargins &inset);

    // The height the text takes in a text view of this width and font without insets, measured
    // without making one.
    static qreal contentHeight(const QString &text, const QFont &font, qreal width);

private:
    void applyPalette();

    QColor m_textColor = Qt::black;
    QColor m_backgroundColor = QColor(0, 0, 0, 0);
    QMargins m_contentInset;
};
