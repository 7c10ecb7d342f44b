/*
 * Loads a view with nine image places and hands them out by number through slot, so callers
 * needn't know the outlets.
 */
#include "reference/earlier/StoneholmInventoryView.h"

#include "platform/ui/controls/ImageView.h"

#include "ui_StoneholmInventoryView.h"

StoneholmInventoryView::StoneholmInventoryView(QObject *parent) : ViewController(parent) {}

StoneholmInventoryView::~StoneholmInventoryView() = default;

ImageView *StoneholmInventoryView::slot(int number) const
{
    if (!m_ui)
        return nullptr;
    const QList<ImageView *> places{m_ui->slot_1, m_ui->slot_2, m_ui->slot_3, m_ui->slot_4, m_ui->slot_5,
                                    m_ui->slot_6, m_ui->slot_7, m_ui->slot_8, m_ui->slot_9};
    // Places count from 1 but the list from 0, so 9 reads index 8. The range is tested first,
    // because at() must not get an index outside the list.
    return number >= 1 && number <= 9 ? places.at(number - 1) : nullptr;
}

void StoneholmInventoryView::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::StoneholmInventoryView>();
    m_ui->setupUi(view);
    setView(view);
}
