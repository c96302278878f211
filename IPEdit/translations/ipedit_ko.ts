<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="ko_KR">
<context>
    <name>AddressEditRules</name>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>IPv4 address in four octets; type digits, &quot;.&quot; moves on</source>
        <translation>네 개의 옥텟으로 된 IPv4 주소입니다. 숫자를 입력하고 &quot;.&quot;을 누르면 다음 칸으로 넘어갑니다</translation>
    </message>
    <message>
        <source>Octet %1 of 4</source>
        <translation>옥텟 %1/4</translation>
    </message>
    <message>
        <source>Octet %1 of the IP address, %2 to %3</source>
        <translation>IP 주소의 %1번째 옥텟, %2부터 %3까지</translation>
    </message>
    <message>
        <source>Octet %1 of the IP address %2, %3 to %4</source>
        <translation>IP 주소 %2의 %1번째 옥텟, %3부터 %4까지</translation>
    </message>
    <message>
        <source>Octet %1 of the IP address, %2 to %3, for example %4</source>
        <translation>IP 주소의 %1번째 옥텟, %2부터 %3까지, 예: %4</translation>
    </message>
</context>
<context>
    <name>NetworkEditRules</name>
    <message>
        <source>prefix length</source>
        <translation>접두사 길이</translation>
    </message>
    <message>
        <source>0 to 32, or a netmask such as 255.255.255.0</source>
        <translation>0부터 32까지, 또는 255.255.255.0 같은 넷마스크</translation>
    </message>
    <message>
        <source>0 to 128</source>
        <translation>0부터 128까지</translation>
    </message>
    <message>
        <source>This is the network address, not a host</source>
        <translation>호스트가 아닌 네트워크 주소입니다</translation>
    </message>
    <message>
        <source>This is the broadcast address, not a host</source>
        <translation>호스트가 아닌 브로드캐스트 주소입니다</translation>
    </message>
</context>
<context>
    <name>qIPEdit</name>
    <message>
        <source>Copy Address</source>
        <translation>주소 복사</translation>
    </message>
    <message>
        <source>Paste Address</source>
        <translation>주소 붙여넣기</translation>
    </message>
</context>
<context>
    <name>qIPv6Edit</name>
    <message>
        <source>IPv6 address</source>
        <translation>IPv6 주소</translation>
    </message>
    <message>
        <source>IPv6 address, such as 2001:db8::1</source>
        <translation>IPv6 주소 (예: 2001:db8::1)</translation>
    </message>
</context>
</TS>
