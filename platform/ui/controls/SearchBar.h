#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLineEdit;
class Button;

// The search field above a list: a rounded text field with a magnifier and a placeholder, and a
// Cancel button, as wide as its title, that shows while the field is being edited. Every change of
// the text is reported.
class SearchBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchBar)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder)

public:
    explicit SearchBar(QWidget *parent = nullptr);
    ~SearchBar() override;

    QString text() const;
    void setText(const QString &text);
    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);
    QString cancelButtonTitle() const;
    void setCancelButtonTitle(const QString &title);
    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &colour);

    bool showsCancelButton() const { return m_showsCancel; }
    void setShowsCancelButton(bool shows);
    // Takes the keyboard focus away from the field (ends editing).
    void resignFirstResponder();

    Button *cancelButton() const { return m_cancel; }

    QSize sizeHint() const override;

signals:
    void textDidChange(const QString &text);
    void textDidBeginEditing();
    void textDidEndEditing();
    void searchButtonClicked();
    void cancelButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutField();
    void enableClearButton();
    qreal cancelWidth() const;
    QRectF fieldRect() const;

    QLineEdit *m_field = nullptr;
    Button *m_cancel = nullptr;
    QColor m_tintColor;
    bool m_showsCancel = false;
};
