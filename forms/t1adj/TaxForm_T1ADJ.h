/*
 * Declares the T1ADJ page, which needs no slots of its own.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T1ADJ_tab1);
