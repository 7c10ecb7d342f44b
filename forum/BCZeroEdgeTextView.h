#pragma once

#include "platform/ui/controls/TextView.h"

// A text view whose text always starts at its very edge: its content inset stays zero whatever it
// is given.
class BCZeroEdgeTextView final : public TextView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BCZeroEdgeTextView)

public:
    explicit BCZeroEdgeTextView(QWidget *parent = nullptr);
    ~BCZeroEdgeTextView() override;

    void setContentInset(const QMargins &inset) override;
};
