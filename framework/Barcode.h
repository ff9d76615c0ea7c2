#pragma once

#include <framework/CString.h>

#include <vector>

class FixedBarcodeItem;

/// The items of a barcode, in order. A derived class holds them as members.
class KELVRA_EXPORT List_FixedBarcodeItem
{
public:
    List_FixedBarcodeItem() = default;
    virtual ~List_FixedBarcodeItem() = default;
    Q_DISABLE_COPY_MOVE(List_FixedBarcodeItem)

    const std::vector<const FixedBarcodeItem*>& items() const { return m_items; }

private:
    friend class FixedBarcodeItem;
    std::vector<const FixedBarcodeItem*> m_items;
};

/// A fixed text in a barcode. It joins its list as it is constructed.
class KELVRA_EXPORT FixedBarcodeItem
{
public:
    FixedBarcodeItem(List_FixedBarcodeItem* list, int length, const char* text) : length(length), text(text)
    {
        list->m_items.push_back(this);
    }
    Q_DISABLE_COPY_MOVE(FixedBarcodeItem)

    const int length;
    const CString text;
};
