#pragma once

#include <foundation/PageBuilder.h>

/// The signature time of T183 and RC71 with its two buttons. The page has the slots `OnClickedReqESign` and
/// `OnClickedGetESignTime`; only a numbered page connects them.
inline std::vector<Cell> signatureRow(PageBuilder& page, const Cell& time, const QString& requestButton, const QString& fetchButton)
{
    using namespace cells;

    Cell request = button(requestButton, "Request E-Signature");
    Cell fetch = button(fetchButton, "Get E-Signature Time");
    if (page.page()->pageName().isEmpty()) {
        request = request.onClick(SLOT(OnClickedReqESign()));
        fetch = fetch.onClick(SLOT(OnClickedGetESignTime()));
    }
    return {label("Signature Date and Time: (yyyy/mm/dd)").span(2), across({time, request, fetch}).rest()};
}
