#pragma once

#include <QWidget>

// The transparent drawing view of a PWTableViewCell: it paints by asking its cell to draw.
class PWTableViewCellView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWTableViewCellView)

public:
    explicit PWTableViewCellView(QWidget *parent = nullptr);
    ~PWTableViewCellView() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
