#pragma once

#include <foundation/Export.h>
#include <framework/Barcode.h>

/// The fixed items of T1013's barcode, for the host that prints it.
class ORVANE_EXPORT T1013BarcodeFixedData : public List_FixedBarcodeItem
{
public:
    T1013BarcodeFixedData();

private:
    FixedBarcodeItem m_fixed[4];
};
