<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es_ES">
<context>
    <name>BandRecipes</name>
    <message>
        <source>Color natural</source>
        <translation>Color natural</translation>
    </message>
    <message>
        <source>vegetación y agua: negro · suelo y zonas urbanas: marrón · nieve, hielo y nubes: blanco</source>
        <translation>vegetació i aigua: negre · sòl i zones urbanitzades: marró · neu, gel i núvols: blanc</translation>
    </message>
    <message>
        <source>vegetación: negro · agua: cian · arena: blanco</source>
        <translation>vegetació: negre · aigua: cian · sorra: blanc</translation>
    </message>
    <message>
        <source>Infrarrojo color</source>
        <translation>Infraroig color</translation>
    </message>
    <message>
        <source>vegetación: rojo · suelo: naranja · agua: negro · nieve, hielo y nubes: blanco</source>
        <translation>vegetació: vermell · sòl: taronja · aigua: negre · neu, gel i núvols: blanc</translation>
    </message>
    <message>
        <source>vegetación: rojo · agua: azul · arena: blanco</source>
        <translation>vegetació: vermell · aigua: blau · sorra: blanc</translation>
    </message>
    <message>
        <source>Análisis de la vegetación</source>
        <translation>Anàlisi de la vegetació</translation>
    </message>
    <message>
        <source>vegetación: verde · agua: negro · nieve y hielo: cian · nubes: blanco</source>
        <translation>vegetació: verd · aigua: negre · neu i gel: cian · núvols: blanc</translation>
    </message>
    <message>
        <source>vegetación: verde · zonas urbanas: rosa · agua: azul oscuro · arena: blanco</source>
        <translation>vegetació: verd · zones urbanitzades: rosa · aigua: blau fosc · sorra: blanc</translation>
    </message>
    <message>
        <source>Falso color urbano</source>
        <translation>Fals color urbà</translation>
    </message>
    <message>
        <source>vegetación: verde oscuro · agua: negro · nieve y hielo: azul</source>
        <translation>vegetació: verd fosc · aigua: negre · neu i gel: blau</translation>
    </message>
    <message>
        <source>vegetación: verde oscuro · agua: azul oscuro · arena: blanco</source>
        <translation>vegetació: verd fosc · aigua: blau fosc · sorra: blanc</translation>
    </message>
    <message>
        <source>Agricultura</source>
        <translation>Agricultura</translation>
    </message>
    <message>
        <source>vegetación: verde · suelo: naranja · agua: negro · nieve y hielo: cian · nubes: blanco</source>
        <translation>vegetació: verd · sòl: taronja · aigua: negre · neu i gel: cian · núvols: blanc</translation>
    </message>
    <message>
        <source>vegetación: verde · agua: azul · arena: blanco</source>
        <translation>vegetació: verd · aigua: blau · sorra: blanc</translation>
    </message>
    <message>
        <source>Vegetación sana</source>
        <translation>Vegetació sana</translation>
    </message>
    <message>
        <source>vegetación: naranja · suelo y zonas urbanas: verde · agua: negro · nieve y hielo: magenta</source>
        <translation>vegetació: taronja · sòl i zones urbanitzades: verd · aigua: negre · neu i gel: magenta</translation>
    </message>
    <message>
        <source>vegetación: naranja · zonas urbanas: verde claro · agua: azul · arena: blanco</source>
        <translation>vegetació: taronja · zones urbanitzades: verd clar · aigua: blau · sorra: blanc</translation>
    </message>
    <message>
        <source>Tierra y agua</source>
        <translation>Terra i aigua</translation>
    </message>
    <message>
        <source>agua: negro · vegetación: naranja · zonas urbanas: verde claro · nieve y hielo: magenta</source>
        <translation>aigua: negre · vegetació: taronja · zones urbanitzades: verd clar · neu i gel: magenta</translation>
    </message>
    <message>
        <source>agua: azul oscuro · vegetación: naranja · zonas urbanas: verde claro</source>
        <translation>aigua: blau fosc · vegetació: taronja · zones urbanitzades: verd clar</translation>
    </message>
    <message>
        <source>Natural con eliminación atmosférica</source>
        <translation>Natural amb eliminació atmosfèrica</translation>
    </message>
    <message>
        <source>vegetación: verde · suelo: amarillo · agua: negro · nieve y hielo: cian</source>
        <translation>vegetació: verd · sòl: groc · aigua: negre · neu i gel: cian</translation>
    </message>
    <message>
        <source>Infrarrojo de onda corta</source>
        <translation>Infraroig d&apos;ona curta</translation>
    </message>
    <message>
        <source>vegetación: verde · agua: negro · nieve y hielo: cian</source>
        <translation>vegetació: verd · aigua: negre · neu i gel: cian</translation>
    </message>
    <message>
        <source>Penetración atmosférica</source>
        <translation>Penetració atmosfèrica</translation>
    </message>
    <message>
        <source>vegetación: azul · suelo: verde claro · agua: negro · nieve y hielo: azul</source>
        <translation>vegetació: blau · sòl: verd clar · aigua: negre · neu i gel: blau</translation>
    </message>
    <message>
        <source>vegetación: azul · agua: negro · arena: blanco</source>
        <translation>vegetació: blau · aigua: negre · sorra: blanc</translation>
    </message>
    <message>
        <source>Geología</source>
        <translation>Geologia</translation>
    </message>
    <message>
        <source>vegetación: verde oscuro · suelo: verde · agua: negro · nieve y hielo: azul</source>
        <translation>vegetació: verd fosc · sòl: verd · aigua: negre · neu i gel: blau</translation>
    </message>
</context>
<context>
    <name>BasicArea</name>
    <message>
        <source>Seleccionar un Color</source>
        <translation>Selecciona un color</translation>
    </message>
</context>
<context>
    <name>ColorWords</name>
    <message>
        <source>Blanco</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Negro</source>
        <translation>Negre</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Vermell</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verd</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Amarillo</source>
        <translation>Groc</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Verde claro</source>
        <translation>Verd clar</translation>
    </message>
    <message>
        <source>Rojo pálido</source>
        <translation>Vermell pàl·lid</translation>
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
        <translation>Vistral - Introducció a les composicions en color en teledetecció</translation>
    </message>
    <message>
        <source>Colores Básicos</source>
        <translation>Colors bàsics</translation>
    </message>
    <message>
        <source>COLORES BÁSICOS</source>
        <translation>COLORS BÀSICS</translation>
    </message>
    <message>
        <source>Color Primario:</source>
        <translation>Color primari:</translation>
    </message>
    <message>
        <source>Color primario</source>
        <translation>Color primari</translation>
    </message>
    <message>
        <source>Color Complementario:</source>
        <translation>Color complementari:</translation>
    </message>
    <message>
        <source>Color complementario</source>
        <translation>Color complementari</translation>
    </message>
    <message>
        <source>Primer color primario de la suma</source>
        <translation>Primer color primari de la suma</translation>
    </message>
    <message>
        <source>más</source>
        <translation>més</translation>
    </message>
    <message>
        <source>Segundo color primario de la suma</source>
        <translation>Segon color primari de la suma</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Vermell</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verd</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Complementario</source>
        <translation>Complementari</translation>
    </message>
    <message>
        <source>Borrar Colores</source>
        <translation>Esborra els colors</translation>
    </message>
    <message>
        <source>Selección de área</source>
        <translation>Selecció d&apos;àrea</translation>
    </message>
    <message>
        <source>Área de Juego</source>
        <translation>Àrea de joc</translation>
    </message>
    <message>
        <source>Área de Mezcla</source>
        <translation>Àrea de mescla</translation>
    </message>
    <message>
        <source>Área de Composición</source>
        <translation>Àrea de composició</translation>
    </message>
    <message>
        <source>Salida</source>
        <translation>Sortida</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>ÁREA DE MEZCLA</source>
        <translation>ÀREA DE MESCLA</translation>
    </message>
    <message>
        <source>Color mezclado</source>
        <translation>Color mesclat</translation>
    </message>
    <message>
        <source>Intensidad de rojo, de 0 a 255</source>
        <translation>Intensitat de vermell, de 0 a 255</translation>
    </message>
    <message>
        <source>Valor de rojo</source>
        <translation>Valor de vermell</translation>
    </message>
    <message>
        <source>Intensidad de verde, de 0 a 255</source>
        <translation>Intensitat de verd, de 0 a 255</translation>
    </message>
    <message>
        <source>Valor de verde</source>
        <translation>Valor de verd</translation>
    </message>
    <message>
        <source>Intensidad de azul, de 0 a 255</source>
        <translation>Intensitat de blau, de 0 a 255</translation>
    </message>
    <message>
        <source>Valor de azul</source>
        <translation>Valor de blau</translation>
    </message>
    <message>
        <source>ÁREA DE JUEGO</source>
        <translation>ÀREA DE JOC</translation>
    </message>
    <message>
        <source>Color a adivinar</source>
        <translation>Color per endevinar</translation>
    </message>
    <message>
        <source>Seleccionar el color básico dominante:</source>
        <translation>Selecciona el color bàsic dominant:</translation>
    </message>
    <message>
        <source>Mensaje</source>
        <translation>Missatge</translation>
    </message>
    <message>
        <source>Obtener un Color</source>
        <translation>Obtén un color</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Volver a Jugar</source>
        <translation>Torna a jugar</translation>
    </message>
    <message>
        <source>ÁREA DE COMPOSICIÓN</source>
        <translation>ÀREA DE COMPOSICIÓ</translation>
    </message>
    <message>
        <source>Banda 3 (roja)</source>
        <translation>Banda 3 (vermella)</translation>
    </message>
    <message>
        <source>Imagen de la banda 3 en gris</source>
        <translation>Imatge de la banda 3 en gris</translation>
    </message>
    <message>
        <source>Composición 345</source>
        <translation>Composició 345</translation>
    </message>
    <message>
        <source>Banda 3 en rojo, banda 4 en verde, banda 5 en azul</source>
        <translation>Banda 3 en vermell, banda 4 en verd, banda 5 en blau</translation>
    </message>
    <message>
        <source>Composición 354</source>
        <translation>Composició 354</translation>
    </message>
    <message>
        <source>Banda 3 en rojo, banda 5 en verde, banda 4 en azul</source>
        <translation>Banda 3 en vermell, banda 5 en verd, banda 4 en blau</translation>
    </message>
    <message>
        <source>Composición 435</source>
        <translation>Composició 435</translation>
    </message>
    <message>
        <source>Banda 4 en rojo, banda 3 en verde, banda 5 en azul</source>
        <translation>Banda 4 en vermell, banda 3 en verd, banda 5 en blau</translation>
    </message>
    <message>
        <source>Composición 453</source>
        <translation>Composició 453</translation>
    </message>
    <message>
        <source>Banda 4 en rojo, banda 5 en verde, banda 3 en azul</source>
        <translation>Banda 4 en vermell, banda 5 en verd, banda 3 en blau</translation>
    </message>
    <message>
        <source>Composición 534</source>
        <translation>Composició 534</translation>
    </message>
    <message>
        <source>Banda 5 en rojo, banda 3 en verde, banda 4 en azul</source>
        <translation>Banda 5 en vermell, banda 3 en verd, banda 4 en blau</translation>
    </message>
    <message>
        <source>Composición 543</source>
        <translation>Composició 543</translation>
    </message>
    <message>
        <source>Banda 5 en rojo, banda 4 en verde, banda 3 en azul</source>
        <translation>Banda 5 en vermell, banda 4 en verd, banda 3 en blau</translation>
    </message>
    <message>
        <source>Banda 4 (IRC)</source>
        <translation>Banda 4 (NIR)</translation>
    </message>
    <message>
        <source>Imagen de la banda 4 en gris</source>
        <translation>Imatge de la banda 4 en gris</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR)</source>
        <translation>Banda 5 (SWIR)</translation>
    </message>
    <message>
        <source>Imagen de la banda 5 en gris</source>
        <translation>Imatge de la banda 5 en gris</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón rojo</source>
        <translation>Banda 3 (vermella) al canó vermell</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón verde</source>
        <translation>Banda 3 (vermella) al canó verd</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón azul</source>
        <translation>Banda 3 (vermella) al canó blau</translation>
    </message>
    <message>
        <source>Composición RGB</source>
        <translation>Composició RGB</translation>
    </message>
    <message>
        <source>Nueva</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón rojo</source>
        <translation>Banda 4 (NIR) al canó vermell</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón verde</source>
        <translation>Banda 4 (NIR) al canó verd</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón azul</source>
        <translation>Banda 4 (NIR) al canó blau</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón rojo</source>
        <translation>Banda 5 (SWIR) al canó vermell</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón verde</source>
        <translation>Banda 5 (SWIR) al canó verd</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón azul</source>
        <translation>Banda 5 (SWIR) al canó blau</translation>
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
        <translation>opció desconeguda: %1</translation>
    </message>
    <message>
        <source>vistral: %1
Pruebe «vistral --help».
</source>
        <translation>vistral: %1
Proveu «vistral --help».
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
        <translation>Ús: vistral [FITXER|CARPETA]…
Introducció a les composicions en color en teledetecció.

Sense arguments obre el programa amb l&apos;escena d&apos;Olinda. Amb les bandes vermella,
de l&apos;infraroig proper i de l&apos;infraroig d&apos;ona curta d&apos;una escena Landsat o
Sentinel-2 (fitxers TIFF, JPEG 2000, PNG o JPEG), o amb la carpeta que les
conté, obre aquesta escena a l&apos;àrea de composició; si els noms no
diuen quina banda és cada fitxer, ho pregunta.

Opcions:
  -h, --help     mostra aquesta ajuda i surt
  -v, --version  mostra la versió del programa i surt
</translation>
    </message>
</context>
<context>
    <name>CompositeKey</name>
    <message>
        <source>Clave de colores de %1: %2.</source>
        <translation>Clau de colors (%1): %2.</translation>
    </message>
    <message>
        <source>sin datos: gris</source>
        <translation>sense dades: gris</translation>
    </message>
</context>
<context>
    <name>GameArea</name>
    <message>
        <source>Has acertado. El color es RGB = %1, %2, %3</source>
        <translation>Has encertat. El color és RGB = %1, %2, %3</translation>
    </message>
    <message>
        <source>Has fallado. El color es RGB = %1, %2, %3</source>
        <translation>Has fallat. El color és RGB = %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>IndexLegend</name>
    <message>
        <source>roca, arena o nieve</source>
        <translation>roca, sorra o neu</translation>
    </message>
    <message>
        <source>mezcla o transición</source>
        <translation>barreja o transició</translation>
    </message>
    <message>
        <source>matorral y pastizal</source>
        <translation>matollars i prats</translation>
    </message>
    <message>
        <source>vegetación densa</source>
        <translation>vegetació densa</translation>
    </message>
    <message>
        <source>suelo desnudo y zonas quemadas recientes</source>
        <translation>sòl nu i zones cremades recentment</translation>
    </message>
    <message>
        <source>vegetación, más sana cuanto más alto</source>
        <translation>vegetació, més sana com més alt</translation>
    </message>
    <message>
        <source>La nieve, el hielo y las nubes también pueden dar estos valores.</source>
        <translation>La neu, el gel i els núvols també poden donar aquests valors.</translation>
    </message>
    <message>
        <source>Leyenda de %1: %2.</source>
        <translation>Llegenda (%1): %2.</translation>
    </message>
    <message>
        <source>vegetación y suelo</source>
        <translation>vegetació i sòl</translation>
    </message>
    <message>
        <source>zonas construidas</source>
        <translation>zones urbanitzades</translation>
    </message>
    <message>
        <source>agua</source>
        <translation>aigua</translation>
    </message>
    <message>
        <source>menos de %1</source>
        <translation>menys de %1</translation>
    </message>
    <message>
        <source>más de %1</source>
        <translation>més de %1</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>gris: sin datos</source>
        <translation>gris: sense dades</translation>
    </message>
    <message>
        <source>colores de %1 a %2 · gris: sin datos</source>
        <translation>colors entre %1 i %2 · gris: sense dades</translation>
    </message>
    <message>
        <source>Valores del archivo: solo sirven para comparar píxeles de esta escena.</source>
        <translation>Valors del fitxer: només serveixen per comparar píxels d’aquesta escena.</translation>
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
        <translation>Ajusta</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Apropa</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Allunya</translation>
    </message>
    <message>
        <source>Congelar</source>
        <translation>Congela</translation>
    </message>
    <message>
        <source>Congelada</source>
        <translation>Congelada</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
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
        <translation>Composició %1</translation>
    </message>
    <message>
        <source>Composición</source>
        <translation>Composició</translation>
    </message>
    <message>
        <source>Sin imagen: la composición se muestra al pulsar «Composición RGB».</source>
        <translation>Sense imatge: la composició es mostra en prémer «Composició RGB».</translation>
    </message>
    <message>
        <source>%1, sin imagen: la composición se muestra al pulsar «Composición RGB».</source>
        <translation>%1, sense imatge: la composició es mostra en prémer «Composició RGB».</translation>
    </message>
    <message>
        <source>%1, en vista ampliada. La rueda o + y − acercan y alejan; las flechas desplazan; F11, pantalla completa.</source>
        <translation>%1, en vista ampliada. La roda o + i − apropen i allunyen; les fletxes desplacen; F11, pantalla completa.</translation>
    </message>
</context>
<context>
    <name>OpenSceneDialog</name>
    <message>
        <source>Abrir escena</source>
        <translation>Obre una escena</translation>
    </message>
    <message>
        <source>Banda roja</source>
        <translation>Banda vermella</translation>
    </message>
    <message>
        <source>Banda del infrarrojo cercano (IRC)</source>
        <translation>Banda de l&apos;infraroig proper (NIR)</translation>
    </message>
    <message>
        <source>Banda del archivo</source>
        <translation>Banda del fitxer</translation>
    </message>
    <message>
        <source>Número en el rótulo</source>
        <translation>Número a l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Tria…</translation>
    </message>
    <message>
        <source>Carpeta…</source>
        <translation>Carpeta…</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Elegir la banda</source>
        <translation>Tria la banda</translation>
    </message>
    <message>
        <source>Bandas (*.tif *.tiff *.TIF *.TIFF *.jp2 *.png *.jpg *.jpeg);;Todos los archivos (*)</source>
        <translation>Bandes (*.tif *.tiff *.TIF *.TIFF *.jp2 *.png *.jpg *.jpeg);;Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Elegir la carpeta de la escena</source>
        <translation>Tria la carpeta de l&apos;escena</translation>
    </message>
    <message>
        <source>Elegir el archivo de la banda roja</source>
        <translation>Tria el fitxer de la banda vermella</translation>
    </message>
    <message>
        <source>Banda del archivo para la banda roja</source>
        <translation>Banda del fitxer per a la banda vermella</translation>
    </message>
    <message>
        <source>Número de la banda roja en el rótulo</source>
        <translation>Número de la banda vermella a l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Elegir el archivo de la banda del infrarrojo cercano (IRC)</source>
        <translation>Tria el fitxer de la banda de l&apos;infraroig proper (NIR)</translation>
    </message>
    <message>
        <source>Banda del archivo para la banda del infrarrojo cercano (IRC)</source>
        <translation>Banda del fitxer per a la banda de l&apos;infraroig proper (NIR)</translation>
    </message>
    <message>
        <source>Número de la banda del infrarrojo cercano (IRC) en el rótulo</source>
        <translation>Número de la banda de l&apos;infraroig proper (NIR) a l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Banda del infrarrojo de onda corta (SWIR)</source>
        <translation>Banda de l&apos;infraroig d&apos;ona curta (SWIR)</translation>
    </message>
    <message>
        <source>Elegir el archivo de la banda del infrarrojo de onda corta (SWIR)</source>
        <translation>Tria el fitxer de la banda de l&apos;infraroig d&apos;ona curta (SWIR)</translation>
    </message>
    <message>
        <source>Banda del archivo para la banda del infrarrojo de onda corta (SWIR)</source>
        <translation>Banda del fitxer per a la banda de l&apos;infraroig d&apos;ona curta (SWIR)</translation>
    </message>
    <message>
        <source>Número de la banda del infrarrojo de onda corta (SWIR) en el rótulo</source>
        <translation>Número de la banda de l&apos;infraroig d&apos;ona curta (SWIR) a l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Elegir el archivo de: %1</source>
        <translation>Tria el fitxer per a: %1</translation>
    </message>
    <message>
        <source>Banda del archivo para: %1</source>
        <translation>Banda del fitxer per a: %1</translation>
    </message>
    <message>
        <source>Número en el rótulo para: %1</source>
        <translation>Número a l&apos;etiqueta per a: %1</translation>
    </message>
</context>
<context>
    <name>OpenedScene</name>
    <message>
        <source>Banda %1 (roja)</source>
        <translation>Banda %1 (vermella)</translation>
    </message>
    <message>
        <source>Banda %1 (IRC)</source>
        <translation>Banda %1 (NIR)</translation>
    </message>
    <message>
        <source>Banda %1 (SWIR)</source>
        <translation>Banda %1 (SWIR)</translation>
    </message>
    <message>
        <source>sin datos</source>
        <translation>sense dades</translation>
    </message>
    <message>
        <source>Imagen de la banda %1 en gris. Escena: %2</source>
        <translation>Imatge de la banda %1 en gris. Escena: %2</translation>
    </message>
    <message>
        <source>Banda %1 en rojo, banda %2 en verde, banda %3 en azul. %4 Escena: %5</source>
        <translation>Banda %1 en vermell, banda %2 en verd, banda %3 en blau. %4 Escena: %5</translation>
    </message>
    <message>
        <source>Banda %1 en rojo, banda %2 en verde, banda %3 en azul. %4</source>
        <translation>Banda %1 en vermell, banda %2 en verd, banda %3 en blau. %4</translation>
    </message>
    <message>
        <source>Banda %1 (%2)</source>
        <translation>Banda %1 (%2)</translation>
    </message>
    <message>
        <source>Banda %1</source>
        <translation>Banda %1</translation>
    </message>
    <message>
        <source>Banda %1: %2</source>
        <translation>Banda %1: %2</translation>
    </message>
    <message>
        <source>Imagen de la banda %1 en gris</source>
        <translation>Imatge de la banda %1 en gris</translation>
    </message>
    <message>
        <source>%1 al cañón rojo</source>
        <translation>%1 al canó vermell</translation>
    </message>
    <message>
        <source>%1 al cañón verde</source>
        <translation>%1 al canó verd</translation>
    </message>
    <message>
        <source>%1 al cañón azul</source>
        <translation>%1 al canó blau</translation>
    </message>
    <message>
        <source>%1 (%2-%3-%4)</source>
        <translation>%1 (%2-%3-%4)</translation>
    </message>
    <message>
        <source>%1 (reflectancia %2)</source>
        <translation>%1 (reflectància %2)</translation>
    </message>
    <message>
        <source>%1 (reflectancia sin datos)</source>
        <translation>%1 (reflectància sense dades)</translation>
    </message>
    <message>
        <source>Para la lección falta la banda %1.</source>
        <translation>Per a la lliçó hi falta la banda %1.</translation>
    </message>
    <message>
        <source>Para la lección faltan las bandas %1.</source>
        <translation>Per a la lliçó hi falten les bandes %1.</translation>
    </message>
</context>
<context>
    <name>PixelSignature</name>
    <message>
        <source>reflectancia</source>
        <translation>reflectància</translation>
    </message>
    <message>
        <source>valor del archivo</source>
        <translation>valor del fitxer</translation>
    </message>
    <message>
        <source>banda %1 (%2 µm): %3</source>
        <translation>banda %1 (%2 µm): %3</translation>
    </message>
    <message>
        <source>Firma espectral, en reflectancia: %1.</source>
        <translation>Signatura espectral, en reflectància: %1.</translation>
    </message>
    <message>
        <source>Firma espectral, en valores del archivo: %1.</source>
        <translation>Signatura espectral, en valors del fitxer: %1.</translation>
    </message>
</context>
<context>
    <name>PointingTexts</name>
    <message>
        <source>Señalar con el teclado</source>
        <translation>Assenyala amb el teclat</translation>
    </message>
    <message>
        <source>Señalar con el teclado: las flechas mueven la cruz (con Mayús, de 10 en 10), Tab pasa a la imagen siguiente, Intro fija la firma y Escape termina.</source>
        <translation>Assenyala amb el teclat: les fletxes mouen la creu (amb Maj, de 10 en 10), Tab passa a la imatge següent, Retorn fixa la signatura i Esc acaba.</translation>
    </message>
    <message>
        <source>Señalar con el teclado: las flechas mueven la cruz (con Mayús, de 10 en 10), Intro fija la firma y Escape termina.</source>
        <translation>Assenyala amb el teclat: les fletxes mouen la creu (amb Maj, de 10 en 10), Retorn fixa la signatura i Esc acaba.</translation>
    </message>
    <message>
        <source>Columna %1, fila %2.</source>
        <translation>Columna %1, fila %2.</translation>
    </message>
    <message>
        <source>Firma %1 fijada.</source>
        <translation>Signatura %1 fixada.</translation>
    </message>
    <message>
        <source>Este píxel ya tiene su firma fijada.</source>
        <translation>La signatura d’aquest píxel ja està fixada.</translation>
    </message>
    <message>
        <source>Este píxel no tiene valores que fijar.</source>
        <translation>Aquest píxel no té valors per fixar.</translation>
    </message>
    <message>
        <source>Fin de señalar con el teclado.</source>
        <translation>S’ha acabat d’assenyalar amb el teclat.</translation>
    </message>
</context>
<context>
    <name>ProbeText</name>
    <message>
        <source>La vegetación, brillante en la banda %1, aparece roja.</source>
        <translation>La vegetació, brillant a la banda %1, apareix vermella.</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, aparece verde.</source>
        <translation>La vegetació, brillant a la banda %1, apareix verda.</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, aparece azul.</source>
        <translation>La vegetació, brillant a la banda %1, apareix blava.</translation>
    </message>
    <message>
        <source>Rojo: %1 = %2 → %3</source>
        <translation>Vermell: %1 = %2 → %3</translation>
    </message>
    <message>
        <source>Rojo: %1 = %2</source>
        <translation>Vermell: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, enciende el cañón rojo; este píxel se ve %2.</source>
        <translation>La vegetació, brillant a la banda %1, encén el canó vermell; aquest píxel es veu %2.</translation>
    </message>
    <message>
        <source>Verde: %1 = %2 → %3</source>
        <translation>Verd: %1 = %2 → %3</translation>
    </message>
    <message>
        <source>Verde: %1 = %2</source>
        <translation>Verd: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, enciende el cañón verde; este píxel se ve %2.</source>
        <translation>La vegetació, brillant a la banda %1, encén el canó verd; aquest píxel es veu %2.</translation>
    </message>
    <message>
        <source>Azul: %1 = %2 → %3</source>
        <translation>Blau: %1 = %2 → %3</translation>
    </message>
    <message>
        <source>Azul: %1 = %2</source>
        <translation>Blau: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, enciende el cañón azul; este píxel se ve %2.</source>
        <translation>La vegetació, brillant a la banda %1, encén el canó blau; aquest píxel es veu %2.</translation>
    </message>
    <message>
        <source>Este píxel se ve %1.</source>
        <translation>Aquest píxel es veu %1.</translation>
    </message>
    <message>
        <source>Columna %1, fila %2: sin datos.</source>
        <translation>Columna %1, fila %2: sense dades.</translation>
    </message>
    <message>
        <source>sin datos</source>
        <translation>sense dades</translation>
    </message>
</context>
<context>
    <name>ReferenceSpectra</name>
    <message>
        <source>Vegetación sana</source>
        <translation>Vegetació sana</translation>
    </message>
    <message>
        <source>Árboles</source>
        <translation>Arbres</translation>
    </message>
    <message>
        <source>Vegetación seca</source>
        <translation>Vegetació seca</translation>
    </message>
    <message>
        <source>Agua clara</source>
        <translation>Aigua clara</translation>
    </message>
    <message>
        <source>Agua turbia</source>
        <translation>Aigua tèrbola</translation>
    </message>
    <message>
        <source>Suelo desnudo</source>
        <translation>Sòl nu</translation>
    </message>
    <message>
        <source>Superficie urbana</source>
        <translation>Superfície urbana</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Sorra</translation>
    </message>
    <message>
        <source>Nieve y hielo</source>
        <translation>Neu i gel</translation>
    </message>
    <message>
        <source>Nubes</source>
        <translation>Núvols</translation>
    </message>
</context>
<context>
    <name>SceneLoader</name>
    <message>
        <source>Leyendo las bandas de la escena…</source>
        <translation>S&apos;estan llegint les bandes de l&apos;escena…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Abrir escena</source>
        <translation>Obre una escena</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Abrir escena…</source>
        <translation>Obre una escena…</translation>
    </message>
    <message>
        <source>Guardar la composición como imagen…</source>
        <translation>Desa la composició com a imatge…</translation>
    </message>
    <message>
        <source>Copiar la composición</source>
        <translation>Copia la composició</translation>
    </message>
    <message>
        <source>Volver a la escena de Olinda</source>
        <translation>Torna a l&apos;escena d&apos;Olinda</translation>
    </message>
    <message>
        <source>Ver en grande</source>
        <translation>Mostra en gran</translation>
    </message>
    <message>
        <source>%1-composicion-%2.png</source>
        <translation>%1-composicio-%2.png</translation>
    </message>
    <message>
        <source>Guardar la composición como imagen</source>
        <translation>Desa la composició com a imatge</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imatge PNG (*.png)</translation>
    </message>
    <message>
        <source>No se pudo guardar la composición en %1: compruebe que la carpeta existe y que se puede escribir en ella.</source>
        <translation>No s&apos;ha pogut desar la composició a %1: comproveu que la carpeta existeix i que s&apos;hi pot escriure.</translation>
    </message>
    <message>
        <source>Recuadro %1: %2</source>
        <translation>Requadre %1: %2</translation>
    </message>
    <message>
        <source>Combinaciones de bandas</source>
        <translation>Combinacions de bandes</translation>
    </message>
    <message>
        <source>%1: falta la banda %2</source>
        <translation>%1: hi falta la banda %2</translation>
    </message>
    <message>
        <source>%1: faltan las bandas %2</source>
        <translation>%1: hi falten les bandes %2</translation>
    </message>
    <message>
        <source>La lección: bandas %1, %2, %3</source>
        <translation>La lliçó: bandes %1, %2, %3</translation>
    </message>
    <message>
        <source>Mostrar la clave de colores</source>
        <translation>Mostra la clau de colors</translation>
    </message>
    <message>
        <source>%1: se está leyendo la banda %2</source>
        <translation>%1: s&apos;està llegint la banda %2</translation>
    </message>
    <message>
        <source>escena</source>
        <comment>the start of a file name, where the scene&apos;s name leaves none</comment>
        <translation>escena</translation>
    </message>
    <message>
        <source>%1-composicion-%2-%3.png</source>
        <translation>%1-composicio-%2-%3.png</translation>
    </message>
    <message>
        <source>%1: se están leyendo las bandas %2</source>
        <translation>%1: s&apos;estan llegint les bandes %2</translation>
    </message>
    <message>
        <source>%1; se está leyendo la banda %2</source>
        <translation>%1; s&apos;està llegint la banda %2</translation>
    </message>
    <message>
        <source>%1; se están leyendo las bandas %2</source>
        <translation>%1; s&apos;estan llegint les bandes %2</translation>
    </message>
    <message>
        <source>Mostrar las curvas de referencia</source>
        <translation>Mostra les corbes de referència</translation>
    </message>
    <message>
        <source>Curvas de referencia</source>
        <translation>Corbes de referència</translation>
    </message>
    <message>
        <source>Las que nombra la clave</source>
        <translation>Les que anomena la clau</translation>
    </message>
    <message>
        <source>Quitar las firmas fijadas</source>
        <translation>Treu les signatures fixades</translation>
    </message>
    <message>
        <source>Copiar las firmas fijadas</source>
        <translation>Copia les signatures</translation>
    </message>
    <message>
        <source>NDVI (vegetación)</source>
        <translation>NDVI (vegetació)</translation>
    </message>
    <message>
        <source>NDWI (agua)</source>
        <translation>NDWI (aigua)</translation>
    </message>
    <message>
        <source>NBR (zonas quemadas)</source>
        <translation>NBR (zones cremades)</translation>
    </message>
    <message>
        <source>Índices</source>
        <translation>Índexs</translation>
    </message>
    <message>
        <source>Brillo y contraste…</source>
        <translation>Brillantor i contrast…</translation>
    </message>
</context>
<context>
    <name>SceneReaders</name>
    <message>
        <source>No se encuentra el módulo de lectura de bandas (vistral-scene-readers): %1. Instale de nuevo el programa.</source>
        <translation>No es troba el mòdul de lectura de bandes (vistral-scene-readers): %1. Torneu a instal·lar el programa.</translation>
    </message>
    <message>
        <source>se ha dado, con su banda %1, como banda roja y como banda del infrarrojo cercano (IRC); se espera una banda distinta para cada papel</source>
        <translation>s&apos;ha donat, amb la seva banda %1, com a banda vermella i com a banda de l&apos;infraroig proper (NIR); s&apos;espera una banda diferent per a cada paper</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Carga cancelada</source>
        <translation>Càrrega cancel·lada</translation>
    </message>
    <message>
        <source>es de otra escena que %1 (%2 frente a %3); se esperan tres bandas de una misma escena</source>
        <translation>no és de la mateixa escena que %1 (%2 contra %3); s&apos;esperen tres bandes d&apos;una mateixa escena</translation>
    </message>
    <message>
        <source>no cubre el mismo terreno que %1 (sus extensiones difieren en más de un píxel); se esperan tres bandas de una misma escena</source>
        <translation>no cobreix el mateix terreny que %1 (les seves extensions difereixen en més d&apos;un píxel); s&apos;esperen tres bandes d&apos;una mateixa escena</translation>
    </message>
    <message>
        <source>tiene otra proporción que %1 (%2 × %3 frente a %4 × %5), así que no cubre el mismo terreno; se esperan tres bandas de una misma escena</source>
        <translation>no té la mateixa proporció que %1 (%2 × %3 contra %4 × %5), així que no cobreix el mateix terreny; s&apos;esperen tres bandes d&apos;una mateixa escena</translation>
    </message>
    <message>
        <source>banda %1 inexistente; se espera una banda desde la 1</source>
        <translation>banda %1 inexistent; s&apos;espera una banda a partir de l&apos;1</translation>
    </message>
    <message>
        <source>la banda mide %1 × %2 píxeles; se espera una imagen de al menos 2 × 2</source>
        <translation>la banda mesura %1 × %2 píxels; s&apos;espera una imatge d&apos;almenys 2 × 2</translation>
    </message>
    <message numerus="yes">
        <source>tiene %n bandas y se ha pedido la %1; se espera una banda entre la 1 y la %n</source>
        <translation>
            <numerusform>té %n banda i s&apos;ha demanat la banda %1; s&apos;espera la banda %n</numerusform>
            <numerusform>té %n bandes i s&apos;ha demanat la banda %1; s&apos;espera un número de banda entre 1 i %n</numerusform>
        </translation>
    </message>
    <message>
        <source>todos sus píxeles son «sin datos»; se espera una banda con algún valor válido</source>
        <translation>tots els seus píxels són «sense dades»; s&apos;espera una banda amb algun valor vàlid</translation>
    </message>
    <message>
        <source>el archivo está truncado o dañado; se espera una imagen completa</source>
        <translation>el fitxer està truncat o danyat; s&apos;espera una imatge completa</translation>
    </message>
    <message>
        <source>el archivo está truncado o dañado (%1); se espera una imagen completa</source>
        <translation>el fitxer està truncat o danyat (%1); s&apos;espera una imatge completa</translation>
    </message>
    <message>
        <source>la banda mide %1 × %2 píxeles y decodificarla pediría %3 MB de una vez; se espera una imagen en franjas, teselas o niveles reducidos que quepan en memoria (%4 MB como mucho)</source>
        <translation>la banda mesura %1 × %2 píxels i descodificar-la demanaria %3 MB d&apos;una vegada; s&apos;espera una imatge en franges, tessel·les o nivells reduïts que càpiguen a la memòria (%4 MB com a màxim)</translation>
    </message>
    <message>
        <source>tiene muestras de %1 bits que no se leen (formato %2); se esperan enteros de 8 o 16 bits o reales de 32 o 64 bits</source>
        <translation>les seves mostres tenen %1 bits i no es llegeixen (format %2); s&apos;esperen enters de 8 o 16 bits o reals de 32 o 64 bits</translation>
    </message>
    <message>
        <source>es una imagen en color; se espera una sola banda, en gris</source>
        <translation>és una imatge en color; s&apos;espera una sola banda, en gris</translation>
    </message>
    <message>
        <source>usa una compresión que no se lee (%1); se espera sin compresión, LZW, Deflate o ZSTD</source>
        <translation>usa una compressió que no es llegeix (%1); s&apos;espera sense compressió, LZW, Deflate o ZSTD</translation>
    </message>
    <message>
        <source>tamaño imposible</source>
        <translation>mida impossible</translation>
    </message>
    <message>
        <source>tamaño o profundidad imposibles</source>
        <translation>mida o profunditat impossibles</translation>
    </message>
    <message>
        <source>tiene componentes submuestreadas, como una imagen en color; se espera una banda por componente</source>
        <translation>té components sotamostrejats, com una imatge en color; s&apos;espera una banda per component</translation>
    </message>
    <message>
        <source>falta el final del JPEG</source>
        <translation>falta el final del JPEG</translation>
    </message>
    <message>
        <source>es una imagen en color (sus canales rojo, verde y azul difieren); se espera una sola banda, en gris</source>
        <translation>és una imatge en color (els seus canals vermell, verd i blau difereixen); s&apos;espera una sola banda, en gris</translation>
    </message>
    <message>
        <source>no existe o no se puede leer; se espera un archivo legible</source>
        <translation>no existeix o no es pot llegir; s&apos;espera un fitxer llegible</translation>
    </message>
    <message>
        <source>no es una imagen; se espera una banda en TIFF, JPEG 2000, PNG o JPEG</source>
        <translation>no és una imatge; s&apos;espera una banda en TIFF, JPEG 2000, PNG o JPEG</translation>
    </message>
    <message>
        <source>La selección: no hay bandas reconocibles de Landsat ni de Sentinel-2; se esperan archivos con nombres como %1 o %2</source>
        <translation>La selecció: no hi ha bandes reconeixibles de Landsat ni de Sentinel-2; s&apos;esperen fitxers amb noms com %1 o %2</translation>
    </message>
    <message>
        <source>%1: no hay bandas reconocibles de Landsat ni de Sentinel-2; se esperan archivos con nombres como %2 o %3</source>
        <translation>%1: no hi ha bandes reconeixibles de Landsat ni de Sentinel-2; s&apos;esperen fitxers amb noms com %2 o %3</translation>
    </message>
    <message>
        <source>Hay bandas de más de un producto (%1); se espera un solo producto: elija las tres bandas</source>
        <translation>Hi ha bandes de més d&apos;un producte (%1); s&apos;espera un sol producte: trieu les tres bandes</translation>
    </message>
    <message>
        <source>se ha dado, con su banda %1, como banda roja y como banda del infrarrojo de onda corta (SWIR); se espera una banda distinta para cada papel</source>
        <translation>s&apos;ha donat, amb la seva banda %1, com a banda vermella i com a banda de l&apos;infraroig d&apos;ona curta (SWIR); s&apos;espera una banda diferent per a cada paper</translation>
    </message>
    <message>
        <source>se ha dado, con su banda %1, como banda del infrarrojo cercano (IRC) y como banda del infrarrojo de onda corta (SWIR); se espera una banda distinta para cada papel</source>
        <translation>s&apos;ha donat, amb la seva banda %1, com a banda de l&apos;infraroig proper (NIR) i com a banda de l&apos;infraroig d&apos;ona curta (SWIR); s&apos;espera una banda diferent per a cada paper</translation>
    </message>
    <message>
        <source>La escena %1 es demasiado grande para la memoria de este ordenador: necesita unos %2 MB y hay %3 MB libres. Cierre otros programas o abra una escena más pequeña.</source>
        <translation>L&apos;escena %1 és massa gran per a la memòria d&apos;aquest ordinador: necessita uns %2 MB i hi ha %3 MB lliures. Tanqueu altres programes o obriu una escena més petita.</translation>
    </message>
    <message>
        <source>La escena %1 es demasiado grande para la memoria de este ordenador: se acabó la memoria al leerla. Cierre otros programas o abra una escena más pequeña.</source>
        <translation>L&apos;escena %1 és massa gran per a la memòria d&apos;aquest ordinador: s&apos;ha acabat la memòria en llegir-la. Tanqueu altres programes o obriu una escena més petita.</translation>
    </message>
    <message>
        <source>Se ha dado más de una banda roja; se espera una sola banda para cada papel</source>
        <translation>S&apos;ha donat més d&apos;una banda vermella; s&apos;espera una sola banda per a cada paper</translation>
    </message>
    <message>
        <source>Se ha dado más de una banda del infrarrojo cercano (IRC); se espera una sola banda para cada papel</source>
        <translation>S&apos;ha donat més d&apos;una banda de l&apos;infraroig proper (NIR); s&apos;espera una sola banda per a cada paper</translation>
    </message>
    <message>
        <source>Se ha dado más de una banda del infrarrojo de onda corta (SWIR); se espera una sola banda para cada papel</source>
        <translation>S&apos;ha donat més d&apos;una banda de l&apos;infraroig d&apos;ona curta (SWIR); s&apos;espera una sola banda per a cada paper</translation>
    </message>
    <message>
        <source>se ha dado dos veces, con su banda %1; se espera cada banda una sola vez</source>
        <translation>s&apos;ha donat dues vegades, amb la seva banda %1; s&apos;espera cada banda una sola vegada</translation>
    </message>
    <message>
        <source>es de otra escena y de otro sensor que %1 (%2 frente a %3); se esperan tres bandas de una misma escena</source>
        <translation>no és de la mateixa escena ni del mateix sensor que %1 (%2 contra %3); s&apos;esperen tres bandes d&apos;una mateixa escena</translation>
    </message>
    <message>
        <source>Las demás bandas de la escena %1 no caben en la memoria de este ordenador: se ofrecen solo las ya leídas. Cierre otros programas y vuelva a abrirla para tenerlas todas.</source>
        <translation>Les altres bandes de l&apos;escena %1 no caben a la memòria d&apos;aquest ordinador: només s&apos;ofereixen les que ja s&apos;han llegit. Tanqueu altres programes i torneu-la a obrir per tenir-les totes.</translation>
    </message>
    <message>
        <source>no se pudo leer: la línea %1 no es de un MTL bien formado</source>
        <translation>no s&apos;ha pogut llegir: la línia %1 no és d&apos;un MTL ben format</translation>
    </message>
    <message>
        <source>no se pudo leer: se corta antes de su final, «END»</source>
        <translation>no s&apos;ha pogut llegir: s&apos;acaba abans del seu final, «END»</translation>
    </message>
    <message>
        <source>no se pudo leer: la línea %1 no es de un archivo %2 bien formado</source>
        <translation>no s&apos;ha pogut llegir: la línia %1 no és d&apos;un fitxer %2 ben format</translation>
    </message>
    <message>
        <source>%1: %2; los valores quedan los del archivo.</source>
        <translation>%1: %2; els valors queden els del fitxer.</translation>
    </message>
    <message>
        <source>no se pudo leer: pasa de %1 MB, más que los metadatos de un producto</source>
        <translation>no s&apos;ha pogut llegir: passa de %1 MB, més que les metadades d&apos;un producte</translation>
    </message>
    <message>
        <source>no se pudo leer el archivo</source>
        <translation>no s&apos;ha pogut llegir el fitxer</translation>
    </message>
    <message>
        <source>no dice de qué producto es</source>
        <translation>no diu de quin producte és</translation>
    </message>
    <message>
        <source>es de otro producto</source>
        <translation>és d&apos;un altre producte</translation>
    </message>
    <message>
        <source>no da en números válidos la reflectancia de la banda %1</source>
        <translation>no dona en nombres vàlids la reflectància de la banda %1</translation>
    </message>
    <message>
        <source>no da una elevación del sol válida</source>
        <translation>no dona una elevació del sol vàlida</translation>
    </message>
    <message>
        <source>no da el valor de cuantificación</source>
        <translation>no dona el valor de quantificació</translation>
    </message>
    <message>
        <source>no da el desplazamiento de la banda %1</source>
        <translation>no dona el desplaçament de la banda %1</translation>
    </message>
    <message>
        <source>no da los desplazamientos que lleva un producto de la línea base %1.%2</source>
        <translation>no dona els desplaçaments que porta un producte de la línia de base %1.%2</translation>
    </message>
    <message>
        <source>Faltan bandas: se esperan al menos tres bandas de una misma escena para las composiciones</source>
        <translation>Hi falten bandes: s&apos;esperen almenys tres bandes d&apos;una mateixa escena per a les composicions</translation>
    </message>
</context>
<context>
    <name>SensorBands</name>
    <message>
        <source>Costero y aerosoles</source>
        <translation>Costaner i aerosols</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verd</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Vermell</translation>
    </message>
    <message>
        <source>Borde rojo 1</source>
        <translation>Vora del vermell 1</translation>
    </message>
    <message>
        <source>Borde rojo 2</source>
        <translation>Vora del vermell 2</translation>
    </message>
    <message>
        <source>Borde rojo 3</source>
        <translation>Vora del vermell 3</translation>
    </message>
    <message>
        <source>Infrarrojo cercano (IRC)</source>
        <translation>Infraroig proper (NIR)</translation>
    </message>
    <message>
        <source>Infrarrojo cercano estrecho (IRC)</source>
        <translation>Infraroig proper estret (NIR)</translation>
    </message>
    <message>
        <source>Vapor de agua</source>
        <translation>Vapor d&apos;aigua</translation>
    </message>
    <message>
        <source>Cirros</source>
        <translation>Cirrus</translation>
    </message>
    <message>
        <source>Infrarrojo de onda corta 1 (SWIR 1)</source>
        <translation>Infraroig d&apos;ona curta 1 (SWIR 1)</translation>
    </message>
    <message>
        <source>Infrarrojo de onda corta 2 (SWIR 2)</source>
        <translation>Infraroig d&apos;ona curta 2 (SWIR 2)</translation>
    </message>
    <message>
        <source>Infrarrojo térmico</source>
        <translation>Infraroig tèrmic</translation>
    </message>
    <message>
        <source>Infrarrojo térmico 1</source>
        <translation>Infraroig tèrmic 1</translation>
    </message>
    <message>
        <source>Infrarrojo térmico 2</source>
        <translation>Infraroig tèrmic 2</translation>
    </message>
    <message>
        <source>Pancromático</source>
        <translation>Pancromàtic</translation>
    </message>
    <message>
        <source>costera</source>
        <translation>costera</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blava</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>verda</translation>
    </message>
    <message>
        <source>roja</source>
        <translation>vermella</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>NIR</translation>
    </message>
    <message>
        <source>vapor</source>
        <translation>vapor</translation>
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
        <translation>tèrmica</translation>
    </message>
    <message>
        <source>térmica 1</source>
        <translation>tèrmica 1</translation>
    </message>
    <message>
        <source>térmica 2</source>
        <translation>tèrmica 2</translation>
    </message>
    <message>
        <source>pancr.</source>
        <translation>pancr.</translation>
    </message>
    <message>
        <source>borde r.</source>
        <translation>v. verm.</translation>
    </message>
    <message>
        <source>roja</source>
        <comment>the red band&apos;s word, whole, in a sentence</comment>
        <translation>vermella</translation>
    </message>
</context>
<context>
    <name>ShownColor</name>
    <message>
        <source>rojo oscuro</source>
        <translation>vermell fosc</translation>
    </message>
    <message>
        <source>rojo</source>
        <translation>vermell</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>marrón</source>
        <translation>marró</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>taronja</translation>
    </message>
    <message>
        <source>naranja claro</source>
        <translation>taronja clar</translation>
    </message>
    <message>
        <source>verde oliva</source>
        <translation>verd oliva</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>groc</translation>
    </message>
    <message>
        <source>amarillo claro</source>
        <translation>groc clar</translation>
    </message>
    <message>
        <source>verde oscuro</source>
        <translation>verd fosc</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>verd</translation>
    </message>
    <message>
        <source>verde claro</source>
        <translation>verd clar</translation>
    </message>
    <message>
        <source>cian oscuro</source>
        <translation>cian fosc</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>cian claro</source>
        <translation>cian clar</translation>
    </message>
    <message>
        <source>azul oscuro</source>
        <translation>blau fosc</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>azul claro</source>
        <translation>blau clar</translation>
    </message>
    <message>
        <source>morado</source>
        <translation>morat</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>granate</source>
        <translation>granat</translation>
    </message>
    <message>
        <source>gris oscuro</source>
        <translation>gris fosc</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>gris claro</source>
        <translation>gris clar</translation>
    </message>
    <message>
        <source>negro</source>
        <translation>negre</translation>
    </message>
    <message>
        <source>blanco</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beix</translation>
    </message>
    <message>
        <source>marrón claro</source>
        <translation>marró clar</translation>
    </message>
</context>
<context>
    <name>SignatureProbe</name>
    <message>
        <source>Máximo cinco firmas: quite las fijadas para fijar otras.</source>
        <translation>Màxim cinc signatures: traieu les fixades per fixar-ne d&apos;altres.</translation>
    </message>
    <message>
        <source>Referencias aproximadas (bandas de Landsat 8)</source>
        <translation>Referències aproximades (bandes de Landsat 8)</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Longitud de onda (µm)</source>
        <translation>Longitud d&apos;ona (µm)</translation>
    </message>
    <message>
        <source>Firma %1 (columna %2, fila %3)</source>
        <translation>Signatura %1 (columna %2, fila %3)</translation>
    </message>
    <message>
        <source>Reflectancia de superficie: los valores por debajo de 0 son los del propio producto.</source>
        <translation>Reflectància de superfície: els valors per sota de 0 són els del mateix producte.</translation>
    </message>
</context>
<context>
    <name>StackOrderChoice</name>
    <message>
        <source>Orden de las bandas:</source>
        <translation>Ordre de les bandes:</translation>
    </message>
    <message>
        <source>Ningún sensor tiene ese número de bandas: elija en cada fila la banda del archivo y su número en el rótulo.</source>
        <translation>Cap sensor no té aquest nombre de bandes: trieu a cada fila la banda del fitxer i el seu número a l&apos;etiqueta.</translation>
    </message>
    <message>
        <source>Bandas del archivo</source>
        <translation>Bandes del fitxer</translation>
    </message>
    <message>
        <source>Banda del archivo</source>
        <translation>Banda del fitxer</translation>
    </message>
    <message>
        <source>Banda supuesta</source>
        <translation>Banda suposada</translation>
    </message>
    <message>
        <source>%1 bandas en el archivo %2</source>
        <translation>%1 bandes al fitxer %2</translation>
    </message>
    <message>
        <source>Supuesto: %1</source>
        <translation>Suposat: %1</translation>
    </message>
    <message>
        <source>Ninguno: una banda del archivo en cada fila</source>
        <translation>Cap: una banda del fitxer a cada fila</translation>
    </message>
    <message>
        <source>%1 (no se usa en las composiciones)</source>
        <translation>%1 (no es fa servir a les composicions)</translation>
    </message>
</context>
<context>
    <name>StackedBands</name>
    <message>
        <source>TM/ETM+ 1–5 y 7</source>
        <translation>TM/ETM+ 1–5 i 7</translation>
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
        <translation>TM/ETM+ 1–7, amb la banda tèrmica</translation>
    </message>
    <message>
        <source>Sentinel-2 2–8, 8A, 11 y 12</source>
        <translation>Sentinel-2 2–8, 8A, 11 i 12</translation>
    </message>
    <message>
        <source>Sentinel-2 1–8, 8A, 9, 11 y 12</source>
        <translation>Sentinel-2 1–8, 8A, 9, 11 i 12</translation>
    </message>
    <message>
        <source>Sentinel-2 1–8, 8A y 9–12</source>
        <translation>Sentinel-2 1–8, 8A i 9–12</translation>
    </message>
</context>
<context>
    <name>RangeHistogram</name>
    <message>
        <source>Extremo inferior seleccionado</source>
        <translation>Extrem inferior seleccionat</translation>
    </message>
    <message>
        <source>Extremo superior seleccionado</source>
        <translation>Extrem superior seleccionat</translation>
    </message>
    <message>
        <source>%1: de %2 a %3</source>
        <translation>%1: de %2 a %3</translation>
    </message>
</context>
<context>
    <name>StretchWindow</name>
    <message>
        <source>Automático</source>
        <translation>Automàtic</translation>
    </message>
    <message>
        <source>2 % – 98 %</source>
        <translation>2 % – 98 %</translation>
    </message>
    <message>
        <source>mínimo – máximo</source>
        <translation>mínim – màxim</translation>
    </message>
    <message>
        <source>media ± 2 desviaciones</source>
        <translation>mitjana ± 2 desviacions</translation>
    </message>
    <message>
        <source>ecualización</source>
        <translation>equalització</translation>
    </message>
    <message>
        <source>Rojo: %1</source>
        <translation>Vermell: %1</translation>
    </message>
    <message>
        <source>Verde: %1</source>
        <translation>Verd: %1</translation>
    </message>
    <message>
        <source>Azul: %1</source>
        <translation>Blau: %1</translation>
    </message>
    <message>
        <source>Banda %1</source>
        <translation>Banda %1</translation>
    </message>
    <message>
        <source>Brillo y contraste</source>
        <translation>Brillantor i contrast</translation>
    </message>
    <message>
        <source>&amp;Ajuste:</source>
        <translation>&amp;Ajust:</translation>
    </message>
    <message>
        <source>&amp;Enlazar los tres cañones</source>
        <translation>&amp;Enllaça els tres canons</translation>
    </message>
    <message>
        <source>Mover un extremo mueve los de las tres bandas a la vez</source>
        <translation>Moure un extrem mou els de les tres bandes alhora</translation>
    </message>
    <message>
        <source>&amp;Restablecer</source>
        <translation>&amp;Restableix</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>%1 (reflectancia)</source>
        <translation>%1 (reflectància)</translation>
    </message>
    <message>
        <source>%1 (valores del archivo)</source>
        <translation>%1 (valors del fitxer)</translation>
    </message>
</context>
</TS>
