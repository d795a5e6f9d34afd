<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es_ES">
<context>
    <name>SceneReaders</name>
    <message numerus="yes">
        <source>tiene %n bandas y se ha pedido la %1; se espera una banda entre la 1 y la %n</source>
        <translation>
            <numerusform>tiene %n banda y se ha pedido la %1; se espera la banda %n</numerusform>
            <numerusform>tiene %n bandas y se ha pedido la %1; se espera una banda entre la 1 y la %n</numerusform>
        </translation>
    </message>
</context>
</TS>
