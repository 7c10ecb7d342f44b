/*
 * Declares a button that draws itself; its role is fixed at construction, while title and font
 * live in the Qt base class and may change later.
 */
#pragma once

#include <QAbstractButton>

// A wide glossy button of alerts and action sheets.
class PanelButton final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanelButton)

public:
    enum class Role { Normal, Cancel, Destructive };

    PanelButton(const QString &title, Role role, QWidget *parent);
    ~PanelButton() override;

    Role role() const { return m_role; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Role m_role;
};
