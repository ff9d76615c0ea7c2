#pragma once

#include <foundation/Cells.h>

#include <QLabel>

namespace t2038 {

/// The mark that leads from an amount to its product: "x 0.15 =".
inline Cell rate(const QString& text)
{
    Cell cell = cells::underlined(text).right().with<QLabel>([](QLabel* label) { label->setWordWrap(false); });
    cell.role = Cell::Role::Mark;
    return cell;
}

} // namespace t2038
