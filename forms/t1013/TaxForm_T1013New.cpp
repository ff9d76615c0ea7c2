/*
 * Ties the form's data to its single page and passes a click on the page's copy button to the host
 * as an event.
 */
#include <forms/t1013/TaxForm_T1013New.h>

#include <forms/t1013/TaxData_T1013New.h>
#include <forms/t1013/ui/Ui_TaxForm_T1013New_tab1.h>
#include <framework/Events.h>

DEFINE_PAGE(TaxForm_T1013New_tab1, TaxData_T1013New);

void TaxForm_T1013New_tab1::on_btnCOPY_T1013_CONFIG1_clicked()
{
    sendToHost(m_parentWidget, std::make_unique<EventT1013Sync>());
}

bool TaxData_T1013New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1013New_tab1>(pages, this, parent);
}
