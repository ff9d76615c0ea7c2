/*
 * Supplies the single RC59X page and its copy button, which changes no field itself but sends the
 * host an event.
 */
#include <forms/rc59x/TaxForm_RC59X_e.h>

#include <forms/rc59x/TaxData_RC59X_e.h>
#include <forms/rc59x/ui/Ui_TaxForm_RC59X_e_tab1.h>
#include <framework/Events.h>

DEFINE_PAGE(TaxForm_RC59X_e_tab1, TaxData_RC59X_e);

void TaxForm_RC59X_e_tab1::onCopyPref()
{
    // The unique_ptr hands the event over, so it must not be used here afterwards.
    sendToHost(m_eventReceiver, std::make_unique<EventRC59ESync>());
}

bool TaxData_RC59X_e::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_RC59X_e_tab1>(pages, this, parent);
}
