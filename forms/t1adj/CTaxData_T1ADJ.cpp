/*
 * Works out the direction and size of each adjustment from its two amounts.
 */
#include <forms/t1adj/CTaxData_T1ADJ.h>

#include <foundation/Amounts.h>

CTaxData_T1ADJ::CTaxData_T1ADJ() : CTaxData_Form(FORM_T1ADJ) {}

int CTaxData_T1ADJ::Calculate01()
{
    for (Adjustment& row : adjustments) {
        const double difference = row.revised - row.previous;
        row.sign = isZero(difference) ? "" : isNegative(difference) ? "-" : "+";
        // Previous 500 and revised 420 give "-" and 80; a difference that counts as zero is stored
        // as exactly 0, to match the empty sign.
        row.change = isZero(difference) ? 0 : std::abs(difference);
    }
    return 0;
}
