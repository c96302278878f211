# SPDX-License-Identifier: MIT
# PyQt6's uic (uic.loadUi(), pyuic6) loads this from its widget-plugins folder: a Designer form
# that holds a qIPEdit, a qIPv6Edit or a qIPNetworkEdit then imports it from the module IPEdit,
# whatever header the form names.

pluginType = MODULE  # noqa: F821 (defined by uic, which runs the plugin)


def moduleInformation():
    return "IPEdit", ("qIPEdit", "qIPv6Edit", "qIPNetworkEdit")
