<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es_ES">
<context>
    <name>BasicArea</name>
    <message>
        <source>Seleccionar un Color</source>
        <translation>Select a Colour</translation>
    </message>
</context>
<context>
    <name>ColorWords</name>
    <message>
        <source>Blanco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Negro</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Amarillo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Verde claro</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Rojo pálido</source>
        <translation>Pale red</translation>
    </message>
    <message>
        <source>RGB = %1, %2, %3</source>
        <translation>RGB = %1, %2, %3</translation>
    </message>
    <message>
        <source>%1: RGB = %2, %3, %4</source>
        <extracomment>A colour&apos;s name, then its red, green and blue components.</extracomment>
        <translation>%1: RGB = %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>Colores_RGB</name>
    <message>
        <source>Vistral - Introducción a las composiciones en color en Teledetección</source>
        <translation>Vistral - Introduction to Colour Composites in Remote Sensing</translation>
    </message>
    <message>
        <source>Colores Básicos</source>
        <translation>Basic Colours</translation>
    </message>
    <message>
        <source>COLORES BÁSICOS</source>
        <translation>BASIC COLOURS</translation>
    </message>
    <message>
        <source>Color Primario:</source>
        <translation>Primary Colour:</translation>
    </message>
    <message>
        <source>Color primario</source>
        <translation>Primary colour</translation>
    </message>
    <message>
        <source>Color Complementario:</source>
        <translation>Complementary Colour:</translation>
    </message>
    <message>
        <source>Color complementario</source>
        <translation>Complementary colour</translation>
    </message>
    <message>
        <source>Primer color primario de la suma</source>
        <translation>First primary colour of the sum</translation>
    </message>
    <message>
        <source>más</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>Segundo color primario de la suma</source>
        <translation>Second primary colour of the sum</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Complementario</source>
        <translation>Complementary</translation>
    </message>
    <message>
        <source>Borrar Colores</source>
        <translation>Clear Colours</translation>
    </message>
    <message>
        <source>Selección de área</source>
        <translation>Area selection</translation>
    </message>
    <message>
        <source>Área de Juego</source>
        <translation>Game Area</translation>
    </message>
    <message>
        <source>Área de Mezcla</source>
        <translation>Mixing Area</translation>
    </message>
    <message>
        <source>Área de Composición</source>
        <translation>Composition Area</translation>
    </message>
    <message>
        <source>Salida</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ÁREA DE MEZCLA</source>
        <translation>MIXING AREA</translation>
    </message>
    <message>
        <source>Color mezclado</source>
        <translation>Mixed colour</translation>
    </message>
    <message>
        <source>Intensidad de rojo, de 0 a 255</source>
        <translation>Red intensity, from 0 to 255</translation>
    </message>
    <message>
        <source>Valor de rojo</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>Intensidad de verde, de 0 a 255</source>
        <translation>Green intensity, from 0 to 255</translation>
    </message>
    <message>
        <source>Valor de verde</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>Intensidad de azul, de 0 a 255</source>
        <translation>Blue intensity, from 0 to 255</translation>
    </message>
    <message>
        <source>Valor de azul</source>
        <translation>Blue value</translation>
    </message>
    <message>
        <source>ÁREA DE JUEGO</source>
        <translation>GAME AREA</translation>
    </message>
    <message>
        <source>Color a adivinar</source>
        <translation>Colour to guess</translation>
    </message>
    <message>
        <source>Seleccionar el color básico dominante:</source>
        <translation>Select the dominant basic colour:</translation>
    </message>
    <message>
        <source>Mensaje</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Obtener un Color</source>
        <translation>Get a Colour</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Volver a Jugar</source>
        <translation>Play Again</translation>
    </message>
    <message>
        <source>ÁREA DE COMPOSICIÓN</source>
        <translation>COMPOSITION AREA</translation>
    </message>
    <message>
        <source>Banda 3 (roja)</source>
        <translation>Band 3 (red)</translation>
    </message>
    <message>
        <source>Imagen de la banda 3 en gris</source>
        <translation>Band 3 picture in grey</translation>
    </message>
    <message>
        <source>Composición 345</source>
        <translation>Composite 345</translation>
    </message>
    <message>
        <source>Banda 3 en rojo, banda 4 en verde, banda 5 en azul</source>
        <translation>Band 3 on red, band 4 on green, band 5 on blue</translation>
    </message>
    <message>
        <source>Composición 354</source>
        <translation>Composite 354</translation>
    </message>
    <message>
        <source>Banda 3 en rojo, banda 5 en verde, banda 4 en azul</source>
        <translation>Band 3 on red, band 5 on green, band 4 on blue</translation>
    </message>
    <message>
        <source>Composición 435</source>
        <translation>Composite 435</translation>
    </message>
    <message>
        <source>Banda 4 en rojo, banda 3 en verde, banda 5 en azul</source>
        <translation>Band 4 on red, band 3 on green, band 5 on blue</translation>
    </message>
    <message>
        <source>Composición 453</source>
        <translation>Composite 453</translation>
    </message>
    <message>
        <source>Banda 4 en rojo, banda 5 en verde, banda 3 en azul</source>
        <translation>Band 4 on red, band 5 on green, band 3 on blue</translation>
    </message>
    <message>
        <source>Composición 534</source>
        <translation>Composite 534</translation>
    </message>
    <message>
        <source>Banda 5 en rojo, banda 3 en verde, banda 4 en azul</source>
        <translation>Band 5 on red, band 3 on green, band 4 on blue</translation>
    </message>
    <message>
        <source>Composición 543</source>
        <translation>Composite 543</translation>
    </message>
    <message>
        <source>Banda 5 en rojo, banda 4 en verde, banda 3 en azul</source>
        <translation>Band 5 on red, band 4 on green, band 3 on blue</translation>
    </message>
    <message>
        <source>Banda 4 (IRC)</source>
        <translation>Band 4 (NIR)</translation>
    </message>
    <message>
        <source>Imagen de la banda 4 en gris</source>
        <translation>Band 4 picture in grey</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR)</source>
        <translation>Band 5 (SWIR)</translation>
    </message>
    <message>
        <source>Imagen de la banda 5 en gris</source>
        <translation>Band 5 picture in grey</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón rojo</source>
        <translation>Band 3 (red) on the red gun</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón verde</source>
        <translation>Band 3 (red) on the green gun</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón azul</source>
        <translation>Band 3 (red) on the blue gun</translation>
    </message>
    <message>
        <source>Composición RGB</source>
        <translation>RGB Composite</translation>
    </message>
    <message>
        <source>Nueva</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón rojo</source>
        <translation>Band 4 (NIR) on the red gun</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón verde</source>
        <translation>Band 4 (NIR) on the green gun</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón azul</source>
        <translation>Band 4 (NIR) on the blue gun</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón rojo</source>
        <translation>Band 5 (SWIR) on the red gun</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón verde</source>
        <translation>Band 5 (SWIR) on the green gun</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón azul</source>
        <translation>Band 5 (SWIR) on the blue gun</translation>
    </message>
</context>
<context>
    <name>GameArea</name>
    <message>
        <source>Has acertado. El color es RGB = %1, %2, %3</source>
        <translation>Correct! The colour is RGB = %1, %2, %3</translation>
    </message>
    <message>
        <source>Has fallado. El color es RGB = %1, %2, %3</source>
        <translation>Wrong. The colour is RGB = %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>ProbeText</name>
    <message>
        <source>Rojo: %1 = %2</source>
        <translation>Red: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda 4, aparece roja.</source>
        <translation>Vegetation, bright in band 4, shows up red.</translation>
    </message>
    <message>
        <source>Verde: %1 = %2</source>
        <translation>Green: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda 4, aparece verde.</source>
        <translation>Vegetation, bright in band 4, shows up green.</translation>
    </message>
    <message>
        <source>Azul: %1 = %2</source>
        <translation>Blue: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda 4, aparece azul.</source>
        <translation>Vegetation, bright in band 4, shows up blue.</translation>
    </message>
</context>
</TS>
