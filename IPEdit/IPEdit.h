// SPDX-License-Identifier: MIT
#ifndef IPEDIT_IPEDIT_H
#define IPEDIT_IPEDIT_H

// Everything a user of the address editor needs.
#include <IPEdit/AddressText.h>
#include <IPEdit/Subnet.h>
#include <IPEdit/Translation.h>
#include <IPEdit/qIPByteEdit.h>
#include <IPEdit/qIPEdit.h>
#include <IPEdit/qIPEditDelegate.h>
#include <IPEdit/qIPNetworkEdit.h>
#include <IPEdit/qIPv6Edit.h>
#include <IPEdit/qIPv6EditDelegate.h>

#endif
