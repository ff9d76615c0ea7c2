/*
 * Builds a message dialog whose three labels start hidden and appear once a setter gives them
 * text. The constructor decides who opens the link, the setters go through one helper, and exec
 * hands the dialog to askAfresh.
 */
#include <framework/DlgMsgWithLink.h>

#include <framework/BaseTaxPage.h>
#include <framework/Dialogs.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int textWidth = 420;

// Plain text is the default so that a "<" in a message shows as typed instead of starting markup.
void setMessage(QLabel* label, const QString& text, Qt::TextFormat format = Qt::PlainText)
{
    label->setTextFormat(format);
    label->setText(text);
    label->setHidden(text.isEmpty());
}

} // namespace

DlgMsgWithLink::DlgMsgWithLink(const QString& title, QWidget* parent)
    : QDialog(parent), m_first(new QLabel(this)), m_second(new QLabel(this)), m_link(new QLabel(this))
{
    setWindowTitle(title);
    BaseTaxPage* page = nullptr;
    // The search begins at the parent itself and stops at the nearest page; a null parent skips
    // it.
    for (QWidget* widget = parent; widget && !page; widget = widget->parentWidget())
        page = qobject_cast<BaseTaxPage*>(widget);
    if (page)
        page->openLinksOf(*m_link);
    else
        m_link->setOpenExternalLinks(true);

    auto* layout = new QVBoxLayout(this);
    for (QLabel* label : {m_first, m_second, m_link}) {
        label->setWordWrap(true);
        label->setMinimumWidth(textWidth);
        label->hide();
        layout->addWidget(label);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

int DlgMsgWithLink::exec()
{
    return askAfresh(*this);
}

void DlgMsgWithLink::setMsg1(const QString& text)
{
    setMessage(m_first, text);
}

void DlgMsgWithLink::setMsg2(const QString& text)
{
    setMessage(m_second, text);
}

void DlgMsgWithLink::setLink(const QString& text)
{
    const QUrl address(text, QUrl::StrictMode);
    if (address.isValid() && (address.scheme() == u"https" || address.scheme() == u"http"))
        setMessage(m_link, QStringLiteral(R"(<a href="%1">%1</a>)").arg(text.toHtmlEscaped()), Qt::RichText);
    else
        setMessage(m_link, text);
}
