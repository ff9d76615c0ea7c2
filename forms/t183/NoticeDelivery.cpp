/*
 * Turns yes-or-no answers into a choice of notice delivery, and that choice into the texts that
 * confirm it. Both methods deal with paper first, so in summary it wins over the other flags if
 * they are set too.
 */
#include <forms/t183/NoticeDelivery.h>

NoticeDelivery NoticeDelivery::ask(const std::function<bool(const QString&)>& saysYes)
{
    // Yes ends the questions at once and leaves the other two flags false, which keeps paper apart
    // from online mail.
    if (saysYes(
            "Electronic delivery or paper notices can be selected, but not both.\n\nDoes the client want to receive paper notices by mail?"))
        return {.onPaper = true};
    // Either answer leads to a question about email, worded to suit. Both store givesEmail, and
    // alreadyRegistered tells whether it means an update or a new registration.
    if (saysYes("Is the client already registered for Online Mail in MyAccount?"))
        return {.alreadyRegistered = true,
                .givesEmail = saysYes("Is the client updating their email address for Online Mail and view/access their notices online?")};
    return {.givesEmail =
                saysYes("Is the client providing their email address to register for Online Mail and view/access their notices online?")};
}

NoticeDelivery::Summary NoticeDelivery::summary() const
{
    const QString noPaper = "Paper notices will not be mailed to the taxpayer from the CRA.";
    if (onPaper)
        return {
            "", "Delivery of the paper notices has been selected.",
            "Paper notices will be mailed to the taxpayer from the CRA, only if the tax payer is not already registered for online mail."};
    // The pair has to be tested before alreadyRegistered alone, or the next branch would take this
    // case and leave out the email address.
    if (alreadyRegistered && givesEmail)
        return {
            "Taxpayer is already registered for Online Mail and email address on file with the CRA will be updated if an email address is provided on the T183.",
            "Taxpayer will view and access their notices online through MyAccount.", noPaper};
    if (alreadyRegistered)
        return {"Taxpayer is already registered for Online Mail and will view and access their notices online through MyAccount.", "",
                noPaper};
    if (givesEmail)
        return {
            "Taxpayer is registering for Online Mail by providing an email address on the T183.\nTaxpayer will view and access their notices online through MyAccount.",
            "", noPaper};
    // Reached when the answer was no to all three questions, so all flags are false.
    return {"", "", "NOA delivery option was not selected. An option is needed for EFiling."};
}
