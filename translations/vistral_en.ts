<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es_ES">
<context>
    <name>BandRecipes</name>
    <message>
        <source>Color natural</source>
        <translation>Natural colour</translation>
    </message>
    <message>
        <source>vegetación y agua: negro · suelo y zonas urbanas: marrón · nieve, hielo y nubes: blanco</source>
        <translation>vegetation and water: black · soil and urban areas: brown · snow, ice and clouds: white</translation>
    </message>
    <message>
        <source>vegetación: negro · agua: cian · arena: blanco</source>
        <translation>vegetation: black · water: cyan · sand: white</translation>
    </message>
    <message>
        <source>Infrarrojo color</source>
        <translation>Colour infrared</translation>
    </message>
    <message>
        <source>vegetación: rojo · suelo: naranja · agua: negro · nieve, hielo y nubes: blanco</source>
        <translation>vegetation: red · soil: orange · water: black · snow, ice and clouds: white</translation>
    </message>
    <message>
        <source>vegetación: rojo · agua: azul · arena: blanco</source>
        <translation>vegetation: red · water: blue · sand: white</translation>
    </message>
    <message>
        <source>Análisis de la vegetación</source>
        <translation>Vegetation analysis</translation>
    </message>
    <message>
        <source>vegetación: verde · agua: negro · nieve y hielo: cian · nubes: blanco</source>
        <translation>vegetation: green · water: black · snow and ice: cyan · clouds: white</translation>
    </message>
    <message>
        <source>vegetación: verde · zonas urbanas: rosa · agua: azul oscuro · arena: blanco</source>
        <translation>vegetation: green · urban areas: pink · water: dark blue · sand: white</translation>
    </message>
    <message>
        <source>Falso color urbano</source>
        <translation>False colour (urban)</translation>
    </message>
    <message>
        <source>vegetación: verde oscuro · agua: negro · nieve y hielo: azul</source>
        <translation>vegetation: dark green · water: black · snow and ice: blue</translation>
    </message>
    <message>
        <source>vegetación: verde oscuro · agua: azul oscuro · arena: blanco</source>
        <translation>vegetation: dark green · water: dark blue · sand: white</translation>
    </message>
    <message>
        <source>Agricultura</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <source>vegetación: verde · suelo: naranja · agua: negro · nieve y hielo: cian · nubes: blanco</source>
        <translation>vegetation: green · soil: orange · water: black · snow and ice: cyan · clouds: white</translation>
    </message>
    <message>
        <source>vegetación: verde · agua: azul · arena: blanco</source>
        <translation>vegetation: green · water: blue · sand: white</translation>
    </message>
    <message>
        <source>Vegetación sana</source>
        <translation>Healthy vegetation</translation>
    </message>
    <message>
        <source>vegetación: naranja · suelo y zonas urbanas: verde · agua: negro · nieve y hielo: magenta</source>
        <translation>vegetation: orange · soil and urban areas: green · water: black · snow and ice: magenta</translation>
    </message>
    <message>
        <source>vegetación: naranja · zonas urbanas: verde claro · agua: azul · arena: blanco</source>
        <translation>vegetation: orange · urban areas: light green · water: blue · sand: white</translation>
    </message>
    <message>
        <source>Tierra y agua</source>
        <translation>Land and water</translation>
    </message>
    <message>
        <source>agua: negro · vegetación: naranja · zonas urbanas: verde claro · nieve y hielo: magenta</source>
        <translation>water: black · vegetation: orange · urban areas: light green · snow and ice: magenta</translation>
    </message>
    <message>
        <source>agua: azul oscuro · vegetación: naranja · zonas urbanas: verde claro</source>
        <translation>water: dark blue · vegetation: orange · urban areas: light green</translation>
    </message>
    <message>
        <source>Natural con eliminación atmosférica</source>
        <translation>Natural with atmospheric removal</translation>
    </message>
    <message>
        <source>vegetación: verde · suelo: amarillo · agua: negro · nieve y hielo: cian</source>
        <translation>vegetation: green · soil: yellow · water: black · snow and ice: cyan</translation>
    </message>
    <message>
        <source>Infrarrojo de onda corta</source>
        <translation>Short-wave infrared</translation>
    </message>
    <message>
        <source>vegetación: verde · agua: negro · nieve y hielo: cian</source>
        <translation>vegetation: green · water: black · snow and ice: cyan</translation>
    </message>
    <message>
        <source>Penetración atmosférica</source>
        <translation>Atmospheric penetration</translation>
    </message>
    <message>
        <source>vegetación: azul · suelo: verde claro · agua: negro · nieve y hielo: azul</source>
        <translation>vegetation: blue · soil: light green · water: black · snow and ice: blue</translation>
    </message>
    <message>
        <source>vegetación: azul · agua: negro · arena: blanco</source>
        <translation>vegetation: blue · water: black · sand: white</translation>
    </message>
    <message>
        <source>Geología</source>
        <translation>Geology</translation>
    </message>
    <message>
        <source>vegetación: verde oscuro · suelo: verde · agua: negro · nieve y hielo: azul</source>
        <translation>vegetation: dark green · soil: green · water: black · snow and ice: blue</translation>
    </message>
</context>
<context>
    <name>BasicArea</name>
    <message>
        <source>Seleccionar un Color</source>
        <translation>Select a colour</translation>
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
        <translation>Vistral - Introduction to colour composites in remote sensing</translation>
    </message>
    <message>
        <source>Colores Básicos</source>
        <translation>Basic colours</translation>
    </message>
    <message>
        <source>COLORES BÁSICOS</source>
        <translation>BASIC COLOURS</translation>
    </message>
    <message>
        <source>Color Primario:</source>
        <translation>Primary colour:</translation>
    </message>
    <message>
        <source>Color primario</source>
        <translation>Primary colour</translation>
    </message>
    <message>
        <source>Color Complementario:</source>
        <translation>Complementary colour:</translation>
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
        <translation>Clear colours</translation>
    </message>
    <message>
        <source>Selección de área</source>
        <translation>Area selection</translation>
    </message>
    <message>
        <source>Área de Juego</source>
        <translation>Game area</translation>
    </message>
    <message>
        <source>Área de Mezcla</source>
        <translation>Mixing area</translation>
    </message>
    <message>
        <source>Área de Composición</source>
        <translation>Composition area</translation>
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
        <translation>Get a colour</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Volver a Jugar</source>
        <translation>Play again</translation>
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
        <translation>Band 3 in greyscale</translation>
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
        <translation>Band 4 in greyscale</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR)</source>
        <translation>Band 5 (SWIR)</translation>
    </message>
    <message>
        <source>Imagen de la banda 5 en gris</source>
        <translation>Band 5 in greyscale</translation>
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
        <translation>RGB composite</translation>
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
    <name>CommandLine</name>
    <message>
        <source>vistral %1
</source>
        <translation>vistral %1
</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>vistral: %1
Pruebe «vistral --help».
</source>
        <translation>vistral: %1
Try ‘vistral --help’.
</translation>
    </message>
    <message>
        <source>Uso: vistral [ARCHIVO|CARPETA]…
Introducción a las composiciones en color en Teledetección.

Sin argumentos abre el programa con la escena de Olinda. Con las bandas roja,
del infrarrojo cercano y del infrarrojo de onda corta de una escena Landsat o
Sentinel-2 (archivos TIFF, JPEG 2000, PNG o JPEG), o con la carpeta que las
contiene, abre esa escena en el área de composición; si los nombres no
dicen qué banda es cada archivo, pregunta.

Opciones:
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión del programa y termina
</source>
        <translation>Usage: vistral [FILE|FOLDER]…
Introduction to colour composites in remote sensing.

With no arguments, opens the program with the Olinda scene. With the red,
near-infrared and short-wave infrared bands of a Landsat or
Sentinel-2 scene (TIFF, JPEG 2000, PNG or JPEG files), or with the folder
that holds them, opens that scene in the composition area; if the names do
not tell which band each file is, it asks.

Options:
  -h, --help     shows this help and exits
  -v, --version  shows the program&apos;s version and exits
</translation>
    </message>
</context>
<context>
    <name>CompositeKey</name>
    <message>
        <source>Clave de colores de %1: %2.</source>
        <translation>Colour key for %1: %2.</translation>
    </message>
    <message>
        <source>sin datos: gris</source>
        <translation>no data: grey</translation>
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
    <name>IndexLegend</name>
    <message>
        <source>roca, arena o nieve</source>
        <translation>rock, sand or snow</translation>
    </message>
    <message>
        <source>mezcla o transición</source>
        <translation>mixture or transition</translation>
    </message>
    <message>
        <source>matorral y pastizal</source>
        <translation>shrubs and grassland</translation>
    </message>
    <message>
        <source>vegetación densa</source>
        <translation>dense vegetation</translation>
    </message>
    <message>
        <source>suelo desnudo y zonas quemadas recientes</source>
        <translation>bare soil and recently burnt areas</translation>
    </message>
    <message>
        <source>vegetación, más sana cuanto más alto</source>
        <translation>vegetation, healthier the higher</translation>
    </message>
    <message>
        <source>La nieve, el hielo y las nubes también pueden dar estos valores.</source>
        <translation>Snow, ice and clouds can also give these values.</translation>
    </message>
    <message>
        <source>Leyenda de %1: %2.</source>
        <translation>Legend for %1: %2.</translation>
    </message>
    <message>
        <source>vegetación y suelo</source>
        <translation>vegetation and soil</translation>
    </message>
    <message>
        <source>zonas construidas</source>
        <translation>built-up areas</translation>
    </message>
    <message>
        <source>agua</source>
        <translation>water</translation>
    </message>
    <message>
        <source>menos de %1</source>
        <translation>below %1</translation>
    </message>
    <message>
        <source>más de %1</source>
        <translation>above %1</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>gris: sin datos</source>
        <translation>grey: no data</translation>
    </message>
    <message>
        <source>colores de %1 a %2 · gris: sin datos</source>
        <translation>colours from %1 to %2 · grey: no data</translation>
    </message>
    <message>
        <source>Valores del archivo: solo sirven para comparar píxeles de esta escena.</source>
        <translation>File values: they only compare pixels of this scene.</translation>
    </message>
</context>
<context>
    <name>LargeView</name>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Congelar</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>Congelada</source>
        <translation>Frozen</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Olinda</source>
        <translation>Olinda</translation>
    </message>
    <message>
        <source>Composición %1</source>
        <translation>Composite %1</translation>
    </message>
    <message>
        <source>Composición</source>
        <translation>Composite</translation>
    </message>
    <message>
        <source>Sin imagen: la composición se muestra al pulsar «Composición RGB».</source>
        <translation>No picture: the composite shows when ‘RGB composite’ is pressed.</translation>
    </message>
    <message>
        <source>%1, sin imagen: la composición se muestra al pulsar «Composición RGB».</source>
        <translation>%1, no picture: the composite shows when ‘RGB composite’ is pressed.</translation>
    </message>
    <message>
        <source>%1, en vista ampliada. La rueda o + y − acercan y alejan; las flechas desplazan; F11, pantalla completa.</source>
        <translation>%1, enlarged. The wheel or + and − zoom in and out; the arrow keys pan; F11, full screen.</translation>
    </message>
</context>
<context>
    <name>OpenSceneDialog</name>
    <message>
        <source>Abrir escena</source>
        <translation>Open scene</translation>
    </message>
    <message>
        <source>Banda roja</source>
        <translation>Red band</translation>
    </message>
    <message>
        <source>Banda del infrarrojo cercano (IRC)</source>
        <translation>Near-infrared band (NIR)</translation>
    </message>
    <message>
        <source>Banda del archivo</source>
        <translation>Band in the file</translation>
    </message>
    <message>
        <source>Número en el rótulo</source>
        <translation>Number in the caption</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Carpeta…</source>
        <translation>Folder…</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Elegir la banda</source>
        <translation>Choose the band</translation>
    </message>
    <message>
        <source>Bandas (*.tif *.tiff *.TIF *.TIFF *.jp2 *.png *.jpg *.jpeg);;Todos los archivos (*)</source>
        <translation>Bands (*.tif *.tiff *.TIF *.TIFF *.jp2 *.png *.jpg *.jpeg);;All files (*)</translation>
    </message>
    <message>
        <source>Elegir la carpeta de la escena</source>
        <translation>Choose the folder of the scene</translation>
    </message>
    <message>
        <source>Elegir el archivo de la banda roja</source>
        <translation>Choose the file for the red band</translation>
    </message>
    <message>
        <source>Banda del archivo para la banda roja</source>
        <translation>Band in the file for the red band</translation>
    </message>
    <message>
        <source>Número de la banda roja en el rótulo</source>
        <translation>Number of the red band in the caption</translation>
    </message>
    <message>
        <source>Elegir el archivo de la banda del infrarrojo cercano (IRC)</source>
        <translation>Choose the file for the near-infrared band (NIR)</translation>
    </message>
    <message>
        <source>Banda del archivo para la banda del infrarrojo cercano (IRC)</source>
        <translation>Band in the file for the near-infrared band (NIR)</translation>
    </message>
    <message>
        <source>Número de la banda del infrarrojo cercano (IRC) en el rótulo</source>
        <translation>Number of the near-infrared band (NIR) in the caption</translation>
    </message>
    <message>
        <source>Banda del infrarrojo de onda corta (SWIR)</source>
        <translation>Short-wave infrared band (SWIR)</translation>
    </message>
    <message>
        <source>Elegir el archivo de la banda del infrarrojo de onda corta (SWIR)</source>
        <translation>Choose the file for the short-wave infrared band (SWIR)</translation>
    </message>
    <message>
        <source>Banda del archivo para la banda del infrarrojo de onda corta (SWIR)</source>
        <translation>Band in the file for the short-wave infrared band (SWIR)</translation>
    </message>
    <message>
        <source>Número de la banda del infrarrojo de onda corta (SWIR) en el rótulo</source>
        <translation>Number of the short-wave infrared band (SWIR) in the caption</translation>
    </message>
    <message>
        <source>Elegir el archivo de: %1</source>
        <translation>Choose the file for: %1</translation>
    </message>
    <message>
        <source>Banda del archivo para: %1</source>
        <translation>Band in the file for: %1</translation>
    </message>
    <message>
        <source>Número en el rótulo para: %1</source>
        <translation>Number in the caption for: %1</translation>
    </message>
</context>
<context>
    <name>OpenedScene</name>
    <message>
        <source>Banda %1 (roja)</source>
        <translation>Band %1 (red)</translation>
    </message>
    <message>
        <source>Banda %1 (IRC)</source>
        <translation>Band %1 (NIR)</translation>
    </message>
    <message>
        <source>Banda %1 (SWIR)</source>
        <translation>Band %1 (SWIR)</translation>
    </message>
    <message>
        <source>sin datos</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>Imagen de la banda %1 en gris. Escena: %2</source>
        <translation>Band %1 in greyscale. Scene: %2</translation>
    </message>
    <message>
        <source>Banda %1 en rojo, banda %2 en verde, banda %3 en azul. %4 Escena: %5</source>
        <translation>Band %1 on red, band %2 on green, band %3 on blue. %4 Scene: %5</translation>
    </message>
    <message>
        <source>Banda %1 en rojo, banda %2 en verde, banda %3 en azul. %4</source>
        <translation>Band %1 on red, band %2 on green, band %3 on blue. %4</translation>
    </message>
    <message>
        <source>Banda %1 (%2)</source>
        <translation>Band %1 (%2)</translation>
    </message>
    <message>
        <source>Banda %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>Banda %1: %2</source>
        <translation>Band %1: %2</translation>
    </message>
    <message>
        <source>Imagen de la banda %1 en gris</source>
        <translation>Band %1 in greyscale</translation>
    </message>
    <message>
        <source>%1 al cañón rojo</source>
        <translation>%1 on the red gun</translation>
    </message>
    <message>
        <source>%1 al cañón verde</source>
        <translation>%1 on the green gun</translation>
    </message>
    <message>
        <source>%1 al cañón azul</source>
        <translation>%1 on the blue gun</translation>
    </message>
    <message>
        <source>%1 (%2-%3-%4)</source>
        <translation>%1 (%2-%3-%4)</translation>
    </message>
    <message>
        <source>%1 (reflectancia %2)</source>
        <translation>%1 (reflectance %2)</translation>
    </message>
    <message>
        <source>%1 (reflectancia sin datos)</source>
        <translation>%1 (reflectance: no data)</translation>
    </message>
    <message>
        <source>Para la lección falta la banda %1.</source>
        <translation>For the lesson, band %1 is missing.</translation>
    </message>
    <message>
        <source>Para la lección faltan las bandas %1.</source>
        <translation>For the lesson, bands %1 are missing.</translation>
    </message>
</context>
<context>
    <name>PixelSignature</name>
    <message>
        <source>reflectancia</source>
        <translation>reflectance</translation>
    </message>
    <message>
        <source>valor del archivo</source>
        <translation>file value</translation>
    </message>
    <message>
        <source>banda %1 (%2 µm): %3</source>
        <translation>band %1 (%2 µm): %3</translation>
    </message>
    <message>
        <source>Firma espectral, en reflectancia: %1.</source>
        <translation>Spectral signature, in reflectance: %1.</translation>
    </message>
    <message>
        <source>Firma espectral, en valores del archivo: %1.</source>
        <translation>Spectral signature, in file values: %1.</translation>
    </message>
</context>
<context>
    <name>PointingTexts</name>
    <message>
        <source>Señalar con el teclado</source>
        <translation>Point with the keyboard</translation>
    </message>
    <message>
        <source>Señalar con el teclado: las flechas mueven la cruz (con Mayús, de 10 en 10), Tab pasa a la imagen siguiente, Intro fija la firma y Escape termina.</source>
        <translation>Point with the keyboard: the arrows move the cross (with Shift, 10 at a time), Tab goes to the next picture, Return pins the signature and Escape ends.</translation>
    </message>
    <message>
        <source>Señalar con el teclado: las flechas mueven la cruz (con Mayús, de 10 en 10), Intro fija la firma y Escape termina.</source>
        <translation>Point with the keyboard: the arrows move the cross (with Shift, 10 at a time), Return pins the signature and Escape ends.</translation>
    </message>
    <message>
        <source>Columna %1, fila %2.</source>
        <translation>Column %1, row %2.</translation>
    </message>
    <message>
        <source>Firma %1 fijada.</source>
        <translation>Signature %1 pinned.</translation>
    </message>
    <message>
        <source>Este píxel ya tiene su firma fijada.</source>
        <translation>This pixel’s signature is pinned already.</translation>
    </message>
    <message>
        <source>Este píxel no tiene valores que fijar.</source>
        <translation>This pixel has no values to pin.</translation>
    </message>
    <message>
        <source>Fin de señalar con el teclado.</source>
        <translation>Pointing with the keyboard ended.</translation>
    </message>
</context>
<context>
    <name>ProbeText</name>
    <message>
        <source>La vegetación, brillante en la banda %1, aparece roja.</source>
        <translation>Vegetation, bright in band %1, shows up red.</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, aparece verde.</source>
        <translation>Vegetation, bright in band %1, shows up green.</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, aparece azul.</source>
        <translation>Vegetation, bright in band %1, shows up blue.</translation>
    </message>
    <message>
        <source>Rojo: %1 = %2 → %3</source>
        <translation>Red: %1 = %2 → %3</translation>
    </message>
    <message>
        <source>Rojo: %1 = %2</source>
        <translation>Red: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, enciende el cañón rojo; este píxel se ve %2.</source>
        <translation>Vegetation, bright in band %1, lights the red gun; this pixel looks %2.</translation>
    </message>
    <message>
        <source>Verde: %1 = %2 → %3</source>
        <translation>Green: %1 = %2 → %3</translation>
    </message>
    <message>
        <source>Verde: %1 = %2</source>
        <translation>Green: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, enciende el cañón verde; este píxel se ve %2.</source>
        <translation>Vegetation, bright in band %1, lights the green gun; this pixel looks %2.</translation>
    </message>
    <message>
        <source>Azul: %1 = %2 → %3</source>
        <translation>Blue: %1 = %2 → %3</translation>
    </message>
    <message>
        <source>Azul: %1 = %2</source>
        <translation>Blue: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, enciende el cañón azul; este píxel se ve %2.</source>
        <translation>Vegetation, bright in band %1, lights the blue gun; this pixel looks %2.</translation>
    </message>
    <message>
        <source>Este píxel se ve %1.</source>
        <translation>This pixel looks %1.</translation>
    </message>
    <message>
        <source>Columna %1, fila %2: sin datos.</source>
        <translation>Column %1, row %2: no data.</translation>
    </message>
    <message>
        <source>sin datos</source>
        <translation>no data</translation>
    </message>
</context>
<context>
    <name>ReferenceSpectra</name>
    <message>
        <source>Vegetación sana</source>
        <translation>Healthy vegetation</translation>
    </message>
    <message>
        <source>Árboles</source>
        <translation>Trees</translation>
    </message>
    <message>
        <source>Vegetación seca</source>
        <translation>Dry vegetation</translation>
    </message>
    <message>
        <source>Agua clara</source>
        <translation>Clear water</translation>
    </message>
    <message>
        <source>Agua turbia</source>
        <translation>Turbid water</translation>
    </message>
    <message>
        <source>Suelo desnudo</source>
        <translation>Bare soil</translation>
    </message>
    <message>
        <source>Superficie urbana</source>
        <translation>Urban surface</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Nieve y hielo</source>
        <translation>Snow and ice</translation>
    </message>
    <message>
        <source>Nubes</source>
        <translation>Clouds</translation>
    </message>
</context>
<context>
    <name>SceneLoader</name>
    <message>
        <source>Leyendo las bandas de la escena…</source>
        <translation>Reading the bands of the scene…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abrir escena</source>
        <translation>Open scene</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Abrir escena…</source>
        <translation>Open scene…</translation>
    </message>
    <message>
        <source>Guardar la composición como imagen…</source>
        <translation>Save the composite as an image…</translation>
    </message>
    <message>
        <source>Copiar la composición</source>
        <translation>Copy the composite</translation>
    </message>
    <message>
        <source>Volver a la escena de Olinda</source>
        <translation>Back to the Olinda scene</translation>
    </message>
    <message>
        <source>Ver en grande</source>
        <translation>Large view</translation>
    </message>
    <message>
        <source>%1-composicion-%2.png</source>
        <translation>%1-composite-%2.png</translation>
    </message>
    <message>
        <source>Guardar la composición como imagen</source>
        <translation>Save the composite as an image</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>No se pudo guardar la composición en %1: compruebe que la carpeta existe y que se puede escribir en ella.</source>
        <translation>Could not save the composite to %1: check that the folder exists and can be written to.</translation>
    </message>
    <message>
        <source>Recuadro %1: %2</source>
        <translation>Box %1: %2</translation>
    </message>
    <message>
        <source>Combinaciones de bandas</source>
        <translation>Band combinations</translation>
    </message>
    <message>
        <source>%1: falta la banda %2</source>
        <translation>%1 — missing band: %2</translation>
    </message>
    <message>
        <source>%1: faltan las bandas %2</source>
        <translation>%1 — missing bands: %2</translation>
    </message>
    <message>
        <source>La lección: bandas %1, %2, %3</source>
        <translation>The lesson: bands %1, %2, %3</translation>
    </message>
    <message>
        <source>Mostrar la clave de colores</source>
        <translation>Show the colour key</translation>
    </message>
    <message>
        <source>%1: se está leyendo la banda %2</source>
        <translation>%1: band %2 is still being read</translation>
    </message>
    <message>
        <source>escena</source>
        <comment>the start of a file name, where the scene&apos;s name leaves none</comment>
        <translation>scene</translation>
    </message>
    <message>
        <source>%1-composicion-%2-%3.png</source>
        <translation>%1-composite-%2-%3.png</translation>
    </message>
    <message>
        <source>%1: se están leyendo las bandas %2</source>
        <translation>%1: bands %2 are still being read</translation>
    </message>
    <message>
        <source>%1; se está leyendo la banda %2</source>
        <translation>%1; band %2 is still being read</translation>
    </message>
    <message>
        <source>%1; se están leyendo las bandas %2</source>
        <translation>%1; bands %2 are still being read</translation>
    </message>
    <message>
        <source>Mostrar las curvas de referencia</source>
        <translation>Show the reference curves</translation>
    </message>
    <message>
        <source>Curvas de referencia</source>
        <translation>Reference curves</translation>
    </message>
    <message>
        <source>Las que nombra la clave</source>
        <translation>Those the key names</translation>
    </message>
    <message>
        <source>Quitar las firmas fijadas</source>
        <translation>Clear the pinned signatures</translation>
    </message>
    <message>
        <source>Copiar las firmas fijadas</source>
        <translation>Copy signatures</translation>
    </message>
    <message>
        <source>NDVI (vegetación)</source>
        <translation>NDVI (vegetation)</translation>
    </message>
    <message>
        <source>NDWI (agua)</source>
        <translation>NDWI (water)</translation>
    </message>
    <message>
        <source>NBR (zonas quemadas)</source>
        <translation>NBR (burnt areas)</translation>
    </message>
    <message>
        <source>Índices</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Brillo y contraste…</source>
        <translation>Brightness and contrast…</translation>
    </message>
</context>
<context>
    <name>SceneReaders</name>
    <message>
        <source>No se encuentra el módulo de lectura de bandas (vistral-scene-readers): %1. Instale de nuevo el programa.</source>
        <translation>The band reading module (vistral-scene-readers) cannot be found: %1. Install the program again.</translation>
    </message>
    <message>
        <source>se ha dado, con su banda %1, como banda roja y como banda del infrarrojo cercano (IRC); se espera una banda distinta para cada papel</source>
        <translation>its band %1 is given as both the red band and the near-infrared band (NIR); each role needs a different band</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>Carga cancelada</source>
        <translation>Loading cancelled</translation>
    </message>
    <message>
        <source>es de otra escena que %1 (%2 frente a %3); se esperan tres bandas de una misma escena</source>
        <translation>it belongs to a different scene from %1 (%2 versus %3); three bands of the same scene are expected</translation>
    </message>
    <message>
        <source>no cubre el mismo terreno que %1 (sus extensiones difieren en más de un píxel); se esperan tres bandas de una misma escena</source>
        <translation>it does not cover the same ground as %1 (their extents differ by more than one pixel); three bands of the same scene are expected</translation>
    </message>
    <message>
        <source>tiene otra proporción que %1 (%2 × %3 frente a %4 × %5), así que no cubre el mismo terreno; se esperan tres bandas de una misma escena</source>
        <translation>it has a different aspect ratio from %1 (%2 × %3 versus %4 × %5), so it does not cover the same ground; three bands of the same scene are expected</translation>
    </message>
    <message>
        <source>banda %1 inexistente; se espera una banda desde la 1</source>
        <translation>band %1 does not exist; a band from 1 upwards is expected</translation>
    </message>
    <message>
        <source>la banda mide %1 × %2 píxeles; se espera una imagen de al menos 2 × 2</source>
        <translation>the band is %1 × %2 pixels; an image of at least 2 × 2 is expected</translation>
    </message>
    <message numerus="yes">
        <source>tiene %n bandas y se ha pedido la %1; se espera una banda entre la 1 y la %n</source>
        <translation>
            <numerusform>it has %n band and band %1 was asked for; band %n is expected</numerusform>
            <numerusform>it has %n bands and band %1 was asked for; a band from 1 to %n is expected</numerusform>
        </translation>
    </message>
    <message>
        <source>todos sus píxeles son «sin datos»; se espera una banda con algún valor válido</source>
        <translation>all its pixels are ‘no data’; a band with some valid value is expected</translation>
    </message>
    <message>
        <source>el archivo está truncado o dañado; se espera una imagen completa</source>
        <translation>the file is truncated or damaged; a complete image is expected</translation>
    </message>
    <message>
        <source>el archivo está truncado o dañado (%1); se espera una imagen completa</source>
        <translation>the file is truncated or damaged (%1); a complete image is expected</translation>
    </message>
    <message>
        <source>la banda mide %1 × %2 píxeles y decodificarla pediría %3 MB de una vez; se espera una imagen en franjas, teselas o niveles reducidos que quepan en memoria (%4 MB como mucho)</source>
        <translation>the band is %1 × %2 pixels and decoding it would take %3 MB at once; an image is expected in strips, tiles or reduced-resolution levels that fit in memory (%4 MB at most)</translation>
    </message>
    <message>
        <source>tiene muestras de %1 bits que no se leen (formato %2); se esperan enteros de 8 o 16 bits o reales de 32 o 64 bits</source>
        <translation>it has %1-bit samples that cannot be read (format %2); 8- or 16-bit integers or 32- or 64-bit floating-point values are expected</translation>
    </message>
    <message>
        <source>es una imagen en color; se espera una sola banda, en gris</source>
        <translation>it is a colour image; a single greyscale band is expected</translation>
    </message>
    <message>
        <source>usa una compresión que no se lee (%1); se espera sin compresión, LZW, Deflate o ZSTD</source>
        <translation>it uses a compression that cannot be read (%1); no compression, LZW, Deflate or ZSTD is expected</translation>
    </message>
    <message>
        <source>tamaño imposible</source>
        <translation>impossible size</translation>
    </message>
    <message>
        <source>tamaño o profundidad imposibles</source>
        <translation>impossible size or depth</translation>
    </message>
    <message>
        <source>tiene componentes submuestreadas, como una imagen en color; se espera una banda por componente</source>
        <translation>it has subsampled components, like a colour image; one band per component is expected</translation>
    </message>
    <message>
        <source>falta el final del JPEG</source>
        <translation>the end of the JPEG is missing</translation>
    </message>
    <message>
        <source>es una imagen en color (sus canales rojo, verde y azul difieren); se espera una sola banda, en gris</source>
        <translation>it is a colour image (its red, green and blue channels differ); a single greyscale band is expected</translation>
    </message>
    <message>
        <source>no existe o no se puede leer; se espera un archivo legible</source>
        <translation>it does not exist or cannot be read; a readable file is expected</translation>
    </message>
    <message>
        <source>no es una imagen; se espera una banda en TIFF, JPEG 2000, PNG o JPEG</source>
        <translation>it is not an image; a band in TIFF, JPEG 2000, PNG or JPEG is expected</translation>
    </message>
    <message>
        <source>La selección: no hay bandas reconocibles de Landsat ni de Sentinel-2; se esperan archivos con nombres como %1 o %2</source>
        <translation>The selection: there are no recognisable Landsat or Sentinel-2 bands; files with names such as %1 or %2 are expected</translation>
    </message>
    <message>
        <source>%1: no hay bandas reconocibles de Landsat ni de Sentinel-2; se esperan archivos con nombres como %2 o %3</source>
        <translation>%1: there are no recognisable Landsat or Sentinel-2 bands; files with names such as %2 or %3 are expected</translation>
    </message>
    <message>
        <source>Hay bandas de más de un producto (%1); se espera un solo producto: elija las tres bandas</source>
        <translation>There are bands of more than one product (%1); a single product is expected: choose the three bands</translation>
    </message>
    <message>
        <source>se ha dado, con su banda %1, como banda roja y como banda del infrarrojo de onda corta (SWIR); se espera una banda distinta para cada papel</source>
        <translation>its band %1 is given as both the red band and the short-wave infrared band (SWIR); each role needs a different band</translation>
    </message>
    <message>
        <source>se ha dado, con su banda %1, como banda del infrarrojo cercano (IRC) y como banda del infrarrojo de onda corta (SWIR); se espera una banda distinta para cada papel</source>
        <translation>its band %1 is given as both the near-infrared band (NIR) and the short-wave infrared band (SWIR); each role needs a different band</translation>
    </message>
    <message>
        <source>La escena %1 es demasiado grande para la memoria de este ordenador: necesita unos %2 MB y hay %3 MB libres. Cierre otros programas o abra una escena más pequeña.</source>
        <translation>The scene %1 is too large for this computer&apos;s memory: it needs about %2 MB and %3 MB are free. Close other programs or open a smaller scene.</translation>
    </message>
    <message>
        <source>La escena %1 es demasiado grande para la memoria de este ordenador: se acabó la memoria al leerla. Cierre otros programas o abra una escena más pequeña.</source>
        <translation>The scene %1 is too large for this computer&apos;s memory: the memory ran out while it was being read. Close other programs or open a smaller scene.</translation>
    </message>
    <message>
        <source>Se ha dado más de una banda roja; se espera una sola banda para cada papel</source>
        <translation>More than one red band is given; a single band for each role is expected</translation>
    </message>
    <message>
        <source>Se ha dado más de una banda del infrarrojo cercano (IRC); se espera una sola banda para cada papel</source>
        <translation>More than one near-infrared band (NIR) is given; a single band for each role is expected</translation>
    </message>
    <message>
        <source>Se ha dado más de una banda del infrarrojo de onda corta (SWIR); se espera una sola banda para cada papel</source>
        <translation>More than one short-wave infrared band (SWIR) is given; a single band for each role is expected</translation>
    </message>
    <message>
        <source>se ha dado dos veces, con su banda %1; se espera cada banda una sola vez</source>
        <translation>its band %1 is given twice; each band is expected only once</translation>
    </message>
    <message>
        <source>es de otra escena y de otro sensor que %1 (%2 frente a %3); se esperan tres bandas de una misma escena</source>
        <translation>it belongs to a different scene and sensor from %1 (%2 versus %3); three bands of the same scene are expected</translation>
    </message>
    <message>
        <source>Las demás bandas de la escena %1 no caben en la memoria de este ordenador: se ofrecen solo las ya leídas. Cierre otros programas y vuelva a abrirla para tenerlas todas.</source>
        <translation>The other bands of the scene %1 do not fit in this computer&apos;s memory: only those already read are offered. Close other programs and open it again to have them all.</translation>
    </message>
    <message>
        <source>no se pudo leer: la línea %1 no es de un MTL bien formado</source>
        <translation>could not be read: line %1 is not valid MTL</translation>
    </message>
    <message>
        <source>no se pudo leer: se corta antes de su final, «END»</source>
        <translation>could not be read: it stops before its end, ‘END’</translation>
    </message>
    <message>
        <source>no se pudo leer: la línea %1 no es de un archivo %2 bien formado</source>
        <translation>could not be read: line %1 is not that of a well-formed %2 file</translation>
    </message>
    <message>
        <source>%1: %2; los valores quedan los del archivo.</source>
        <translation>%1: %2; the file&apos;s values are used unchanged.</translation>
    </message>
    <message>
        <source>no se pudo leer: pasa de %1 MB, más que los metadatos de un producto</source>
        <translation>could not be read: it is over %1 MB, more than a product&apos;s metadata</translation>
    </message>
    <message>
        <source>no se pudo leer el archivo</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>no dice de qué producto es</source>
        <translation>it does not say which product it belongs to</translation>
    </message>
    <message>
        <source>es de otro producto</source>
        <translation>it belongs to another product</translation>
    </message>
    <message>
        <source>no da en números válidos la reflectancia de la banda %1</source>
        <translation>it does not give band %1&apos;s reflectance in valid numbers</translation>
    </message>
    <message>
        <source>no da una elevación del sol válida</source>
        <translation>it gives no valid sun elevation</translation>
    </message>
    <message>
        <source>no da el valor de cuantificación</source>
        <translation>it does not give the quantification value</translation>
    </message>
    <message>
        <source>no da el desplazamiento de la banda %1</source>
        <translation>it does not give band %1&apos;s offset</translation>
    </message>
    <message>
        <source>no da los desplazamientos que lleva un producto de la línea base %1.%2</source>
        <translation>it does not give the offsets that a product of processing baseline %1.%2 carries</translation>
    </message>
    <message>
        <source>Faltan bandas: se esperan al menos tres bandas de una misma escena para las composiciones</source>
        <translation>Bands are missing: at least three bands of one scene are expected for the composites</translation>
    </message>
</context>
<context>
    <name>SensorBands</name>
    <message>
        <source>Costero y aerosoles</source>
        <translation>Coastal and aerosol</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Borde rojo 1</source>
        <translation>Red edge 1</translation>
    </message>
    <message>
        <source>Borde rojo 2</source>
        <translation>Red edge 2</translation>
    </message>
    <message>
        <source>Borde rojo 3</source>
        <translation>Red edge 3</translation>
    </message>
    <message>
        <source>Infrarrojo cercano (IRC)</source>
        <translation>Near infrared (NIR)</translation>
    </message>
    <message>
        <source>Infrarrojo cercano estrecho (IRC)</source>
        <translation>Narrow near infrared (NIR)</translation>
    </message>
    <message>
        <source>Vapor de agua</source>
        <translation>Water vapour</translation>
    </message>
    <message>
        <source>Cirros</source>
        <translation>Cirrus</translation>
    </message>
    <message>
        <source>Infrarrojo de onda corta 1 (SWIR 1)</source>
        <translation>Short-wave infrared 1 (SWIR 1)</translation>
    </message>
    <message>
        <source>Infrarrojo de onda corta 2 (SWIR 2)</source>
        <translation>Short-wave infrared 2 (SWIR 2)</translation>
    </message>
    <message>
        <source>Infrarrojo térmico</source>
        <translation>Thermal infrared</translation>
    </message>
    <message>
        <source>Infrarrojo térmico 1</source>
        <translation>Thermal infrared 1</translation>
    </message>
    <message>
        <source>Infrarrojo térmico 2</source>
        <translation>Thermal infrared 2</translation>
    </message>
    <message>
        <source>Pancromático</source>
        <translation>Panchromatic</translation>
    </message>
    <message>
        <source>costera</source>
        <translation>coastal</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>roja</source>
        <translation>red</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>NIR</translation>
    </message>
    <message>
        <source>vapor</source>
        <translation>vapour</translation>
    </message>
    <message>
        <source>cirros</source>
        <translation>cirrus</translation>
    </message>
    <message>
        <source>SWIR 1</source>
        <translation>SWIR 1</translation>
    </message>
    <message>
        <source>SWIR 2</source>
        <translation>SWIR 2</translation>
    </message>
    <message>
        <source>térmica</source>
        <translation>thermal</translation>
    </message>
    <message>
        <source>térmica 1</source>
        <translation>thermal 1</translation>
    </message>
    <message>
        <source>térmica 2</source>
        <translation>thermal 2</translation>
    </message>
    <message>
        <source>pancr.</source>
        <translation>pan.</translation>
    </message>
    <message>
        <source>borde r.</source>
        <translation>red edge</translation>
    </message>
    <message>
        <source>roja</source>
        <comment>the red band&apos;s word, whole, in a sentence</comment>
        <translation>red</translation>
    </message>
</context>
<context>
    <name>ShownColor</name>
    <message>
        <source>rojo oscuro</source>
        <translation>dark red</translation>
    </message>
    <message>
        <source>rojo</source>
        <translation>red</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>marrón</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>naranja claro</source>
        <translation>light orange</translation>
    </message>
    <message>
        <source>verde oliva</source>
        <translation>olive green</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>amarillo claro</source>
        <translation>light yellow</translation>
    </message>
    <message>
        <source>verde oscuro</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>verde claro</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>cian oscuro</source>
        <translation>dark cyan</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>cian claro</source>
        <translation>light cyan</translation>
    </message>
    <message>
        <source>azul oscuro</source>
        <translation>dark blue</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>azul claro</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>morado</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>lilac</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>granate</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>gris oscuro</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>gris claro</source>
        <translation>light grey</translation>
    </message>
    <message>
        <source>negro</source>
        <translation>black</translation>
    </message>
    <message>
        <source>blanco</source>
        <translation>white</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>marrón claro</source>
        <translation>light brown</translation>
    </message>
</context>
<context>
    <name>SignatureProbe</name>
    <message>
        <source>Máximo cinco firmas: quite las fijadas para fijar otras.</source>
        <translation>Five signatures at most: clear the pinned ones to pin others.</translation>
    </message>
    <message>
        <source>Referencias aproximadas (bandas de Landsat 8)</source>
        <translation>Approximate references (Landsat 8 bands)</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Longitud de onda (µm)</source>
        <translation>Wavelength (µm)</translation>
    </message>
    <message>
        <source>Firma %1 (columna %2, fila %3)</source>
        <translation>Signature %1 (column %2, row %3)</translation>
    </message>
    <message>
        <source>Reflectancia de superficie: los valores por debajo de 0 son los del propio producto.</source>
        <translation>Surface reflectance: values below 0 are the product&apos;s own.</translation>
    </message>
</context>
<context>
    <name>StackOrderChoice</name>
    <message>
        <source>Orden de las bandas:</source>
        <translation>Order of the bands:</translation>
    </message>
    <message>
        <source>Ningún sensor tiene ese número de bandas: elija en cada fila la banda del archivo y su número en el rótulo.</source>
        <translation>No sensor has that number of bands: in each row, choose the band in the file and its number in the caption.</translation>
    </message>
    <message>
        <source>Bandas del archivo</source>
        <translation>Bands in the file</translation>
    </message>
    <message>
        <source>Banda del archivo</source>
        <translation>Band in the file</translation>
    </message>
    <message>
        <source>Banda supuesta</source>
        <translation>Assumed band</translation>
    </message>
    <message>
        <source>%1 bandas en el archivo %2</source>
        <translation>%1 bands in the file %2</translation>
    </message>
    <message>
        <source>Supuesto: %1</source>
        <translation>Assumed: %1</translation>
    </message>
    <message>
        <source>Ninguno: una banda del archivo en cada fila</source>
        <translation>None: one band of the file in each row</translation>
    </message>
    <message>
        <source>%1 (no se usa en las composiciones)</source>
        <translation>%1 (not used in composites)</translation>
    </message>
</context>
<context>
    <name>StackedBands</name>
    <message>
        <source>TM/ETM+ 1–5 y 7</source>
        <translation>TM/ETM+ 1–5 and 7</translation>
    </message>
    <message>
        <source>OLI 2–7</source>
        <translation>OLI 2–7</translation>
    </message>
    <message>
        <source>OLI 1–7</source>
        <translation>OLI 1–7</translation>
    </message>
    <message>
        <source>TM/ETM+ 1–7, con la banda térmica</source>
        <translation>TM/ETM+ 1–7, with the thermal band</translation>
    </message>
    <message>
        <source>Sentinel-2 2–8, 8A, 11 y 12</source>
        <translation>Sentinel-2 2–8, 8A, 11 and 12</translation>
    </message>
    <message>
        <source>Sentinel-2 1–8, 8A, 9, 11 y 12</source>
        <translation>Sentinel-2 1–8, 8A, 9, 11 and 12</translation>
    </message>
    <message>
        <source>Sentinel-2 1–8, 8A y 9–12</source>
        <translation>Sentinel-2 1–8, 8A and 9–12</translation>
    </message>
</context>
<context>
    <name>RangeHistogram</name>
    <message>
        <source>Extremo inferior seleccionado</source>
        <translation>Low end selected</translation>
    </message>
    <message>
        <source>Extremo superior seleccionado</source>
        <translation>High end selected</translation>
    </message>
    <message>
        <source>%1: de %2 a %3</source>
        <translation>%1: from %2 to %3</translation>
    </message>
</context>
<context>
    <name>StretchWindow</name>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>2 % – 98 %</source>
        <translation>2 % – 98 %</translation>
    </message>
    <message>
        <source>mínimo – máximo</source>
        <translation>minimum – maximum</translation>
    </message>
    <message>
        <source>media ± 2 desviaciones</source>
        <translation>mean ± 2 standard deviations</translation>
    </message>
    <message>
        <source>ecualización</source>
        <translation>equalisation</translation>
    </message>
    <message>
        <source>Rojo: %1</source>
        <translation>Red: %1</translation>
    </message>
    <message>
        <source>Verde: %1</source>
        <translation>Green: %1</translation>
    </message>
    <message>
        <source>Azul: %1</source>
        <translation>Blue: %1</translation>
    </message>
    <message>
        <source>Banda %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>Brillo y contraste</source>
        <translation>Brightness and contrast</translation>
    </message>
    <message>
        <source>&amp;Ajuste:</source>
        <translation>&amp;Stretch:</translation>
    </message>
    <message>
        <source>&amp;Enlazar los tres cañones</source>
        <translation>&amp;Link the three guns</translation>
    </message>
    <message>
        <source>Mover un extremo mueve los de las tres bandas a la vez</source>
        <translation>Moving one end moves those of all three bands together</translation>
    </message>
    <message>
        <source>&amp;Restablecer</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1 (reflectancia)</source>
        <translation>%1 (reflectance)</translation>
    </message>
    <message>
        <source>%1 (valores del archivo)</source>
        <translation>%1 (file values)</translation>
    </message>
</context>
</TS>
