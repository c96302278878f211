#ifndef IPEDIT_IPEDIT_H
#define IPEDIT_IPEDIT_H

#include "AddressText.h"
#include "FieldLayout.h"
#include "qIPByteEdit.h"
#include "qIPEdit.h"

#endif
