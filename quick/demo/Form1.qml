// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import IPEdit

// The demonstration form in Qt Quick: the address editor and the four captions that explain
// its keyboard, where the widget form has them.
ApplicationWindow {
    id: form
    objectName: "Form1"
    title: "Form1"
    x: 392
    y: 122
    width: 408
    height: 254
    visible: true

    component Caption: Label {
        font.family: "NanumGothic"
        font.pixelSize: 12
    }

    AddressField {
        id: qIPEdit1
        objectName: "qIPEdit1"
        x: 127
        y: 40
        width: 145
        focus: true
        value: 0
    }
    Caption { x: 44; y: 104; text: "0. Windows system이 제공하는 IP edit와 비슷한 정도의" }
    Caption { x: 59; y: 126; text: "기능을 제공하는 100% 도리솔 너티브 컴포넌트 입니다." }
    Caption { x: 44; y: 160; text: "1. 화살키를 이용해서 각 숫자간을 이동할 수 있습니다." }
    Caption { x: 44; y: 184; text: "2. BackSpace 기능이 숫자 Edit간에도 가능합니다." }
}
