/*
 * Ties the discounting data to its page and turns the page's two signature slots into events for
 * the host. The slots change no form data themselves; they only send an event id through the
 * page's event receiver.
 */
#include <forms/rc71/TaxForm_RC71.h>

#include <forms/rc71/CTaxData_RC71.h>
#include <forms/rc71/ui/Ui_TaxForm_RC71_tab1.h>
#include <framework/Events.h>

DEFINE_PAGE(TaxForm_RC71_tab1, CTaxData_RC71);

bool CTaxData_RC71::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_RC71_tab1>(pages, this, parent);
}

void TaxForm_RC71_tab1::OnClickedReqESign()
{
    sendToHost(m_eventReceiver, std::make_unique<EventByEventID>(EventByEventID::RC71RequestSignature));
}

void TaxForm_RC71_tab1::OnClickedGetESignTime()
{
    sendToHost(m_eventReceiver, std::make_unique<EventByEventID>(EventByEventID::RC71FetchSignature));
}
