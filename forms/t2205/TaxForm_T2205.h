/*
 * Declares the one T2205 page, defined in the matching source file.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T2205_tab1);
