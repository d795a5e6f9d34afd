<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="es_ES">
<context>
    <name>BandRecipes</name>
    <message>
        <source>Color natural</source>
        <translation>Cor natural</translation>
    </message>
    <message>
        <source>vegetación y agua: negro · suelo y zonas urbanas: marrón · nieve, hielo y nubes: blanco</source>
        <translation>vegetação e água: preto · solo e áreas urbanas: marrom · neve, gelo e nuvens: branco</translation>
    </message>
    <message>
        <source>vegetación: negro · agua: cian · arena: blanco</source>
        <translation>vegetação: preto · água: ciano · areia: branco</translation>
    </message>
    <message>
        <source>Infrarrojo color</source>
        <translation>Falsa cor</translation>
    </message>
    <message>
        <source>vegetación: rojo · suelo: naranja · agua: negro · nieve, hielo y nubes: blanco</source>
        <translation>vegetação: vermelho · solo: laranja · água: preto · neve, gelo e nuvens: branco</translation>
    </message>
    <message>
        <source>vegetación: rojo · agua: azul · arena: blanco</source>
        <translation>vegetação: vermelho · água: azul · areia: branco</translation>
    </message>
    <message>
        <source>Análisis de la vegetación</source>
        <translation>Análise da vegetação</translation>
    </message>
    <message>
        <source>vegetación: verde · agua: negro · nieve y hielo: cian · nubes: blanco</source>
        <translation>vegetação: verde · água: preto · neve e gelo: ciano · nuvens: branco</translation>
    </message>
    <message>
        <source>vegetación: verde · zonas urbanas: rosa · agua: azul oscuro · arena: blanco</source>
        <translation>vegetação: verde · áreas urbanas: rosa · água: azul-escuro · areia: branco</translation>
    </message>
    <message>
        <source>Falso color urbano</source>
        <translation>Falsa cor urbana</translation>
    </message>
    <message>
        <source>vegetación: verde oscuro · agua: negro · nieve y hielo: azul</source>
        <translation>vegetação: verde-escuro · água: preto · neve e gelo: azul</translation>
    </message>
    <message>
        <source>vegetación: verde oscuro · agua: azul oscuro · arena: blanco</source>
        <translation>vegetação: verde-escuro · água: azul-escuro · areia: branco</translation>
    </message>
    <message>
        <source>Agricultura</source>
        <translation>Agricultura</translation>
    </message>
    <message>
        <source>vegetación: verde · suelo: naranja · agua: negro · nieve y hielo: cian · nubes: blanco</source>
        <translation>vegetação: verde · solo: laranja · água: preto · neve e gelo: ciano · nuvens: branco</translation>
    </message>
    <message>
        <source>vegetación: verde · agua: azul · arena: blanco</source>
        <translation>vegetação: verde · água: azul · areia: branco</translation>
    </message>
    <message>
        <source>Vegetación sana</source>
        <translation>Vegetação sadia</translation>
    </message>
    <message>
        <source>vegetación: naranja · suelo y zonas urbanas: verde · agua: negro · nieve y hielo: magenta</source>
        <translation>vegetação: laranja · solo e áreas urbanas: verde · água: preto · neve e gelo: magenta</translation>
    </message>
    <message>
        <source>vegetación: naranja · zonas urbanas: verde claro · agua: azul · arena: blanco</source>
        <translation>vegetação: laranja · áreas urbanas: verde-claro · água: azul · areia: branco</translation>
    </message>
    <message>
        <source>Tierra y agua</source>
        <translation>Terra e água</translation>
    </message>
    <message>
        <source>agua: negro · vegetación: naranja · zonas urbanas: verde claro · nieve y hielo: magenta</source>
        <translation>água: preto · vegetação: laranja · áreas urbanas: verde-claro · neve e gelo: magenta</translation>
    </message>
    <message>
        <source>agua: azul oscuro · vegetación: naranja · zonas urbanas: verde claro</source>
        <translation>água: azul-escuro · vegetação: laranja · áreas urbanas: verde-claro</translation>
    </message>
    <message>
        <source>Natural con eliminación atmosférica</source>
        <translation>Natural com remoção atmosférica</translation>
    </message>
    <message>
        <source>vegetación: verde · suelo: amarillo · agua: negro · nieve y hielo: cian</source>
        <translation>vegetação: verde · solo: amarelo · água: preto · neve e gelo: ciano</translation>
    </message>
    <message>
        <source>Infrarrojo de onda corta</source>
        <translation>Infravermelho de onda curta</translation>
    </message>
    <message>
        <source>vegetación: verde · agua: negro · nieve y hielo: cian</source>
        <translation>vegetação: verde · água: preto · neve e gelo: ciano</translation>
    </message>
    <message>
        <source>Penetración atmosférica</source>
        <translation>Penetração atmosférica</translation>
    </message>
    <message>
        <source>vegetación: azul · suelo: verde claro · agua: negro · nieve y hielo: azul</source>
        <translation>vegetação: azul · solo: verde-claro · água: preto · neve e gelo: azul</translation>
    </message>
    <message>
        <source>vegetación: azul · agua: negro · arena: blanco</source>
        <translation>vegetação: azul · água: preto · areia: branco</translation>
    </message>
    <message>
        <source>Geología</source>
        <translation>Geologia</translation>
    </message>
    <message>
        <source>vegetación: verde oscuro · suelo: verde · agua: negro · nieve y hielo: azul</source>
        <translation>vegetação: verde-escuro · solo: verde · água: preto · neve e gelo: azul</translation>
    </message>
</context>
<context>
    <name>BasicArea</name>
    <message>
        <source>Seleccionar un Color</source>
        <translation>Selecionar uma cor</translation>
    </message>
</context>
<context>
    <name>ColorWords</name>
    <message>
        <source>Blanco</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Negro</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Amarillo</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Verde claro</source>
        <translation>Verde-claro</translation>
    </message>
    <message>
        <source>Rojo pálido</source>
        <translation>Vermelho-pálido</translation>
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
        <translation>Vistral - Introdução às composições coloridas em sensoriamento remoto</translation>
    </message>
    <message>
        <source>Colores Básicos</source>
        <translation>Cores básicas</translation>
    </message>
    <message>
        <source>COLORES BÁSICOS</source>
        <translation>CORES BÁSICAS</translation>
    </message>
    <message>
        <source>Color Primario:</source>
        <translation>Cor primária:</translation>
    </message>
    <message>
        <source>Color primario</source>
        <translation>Cor primária</translation>
    </message>
    <message>
        <source>Color Complementario:</source>
        <translation>Cor complementar:</translation>
    </message>
    <message>
        <source>Color complementario</source>
        <translation>Cor complementar</translation>
    </message>
    <message>
        <source>Primer color primario de la suma</source>
        <translation>Primeira cor primária da soma</translation>
    </message>
    <message>
        <source>más</source>
        <translation>mais</translation>
    </message>
    <message>
        <source>Segundo color primario de la suma</source>
        <translation>Segunda cor primária da soma</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Complementario</source>
        <translation>Complementar</translation>
    </message>
    <message>
        <source>Borrar Colores</source>
        <translation>Limpar cores</translation>
    </message>
    <message>
        <source>Selección de área</source>
        <translation>Seleção de área</translation>
    </message>
    <message>
        <source>Área de Juego</source>
        <translation>Área de jogo</translation>
    </message>
    <message>
        <source>Área de Mezcla</source>
        <translation>Área de mistura</translation>
    </message>
    <message>
        <source>Área de Composición</source>
        <translation>Área de composição</translation>
    </message>
    <message>
        <source>Salida</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>ÁREA DE MEZCLA</source>
        <translation>ÁREA DE MISTURA</translation>
    </message>
    <message>
        <source>Color mezclado</source>
        <translation>Cor misturada</translation>
    </message>
    <message>
        <source>Intensidad de rojo, de 0 a 255</source>
        <translation>Intensidade do vermelho, de 0 a 255</translation>
    </message>
    <message>
        <source>Valor de rojo</source>
        <translation>Valor do vermelho</translation>
    </message>
    <message>
        <source>Intensidad de verde, de 0 a 255</source>
        <translation>Intensidade do verde, de 0 a 255</translation>
    </message>
    <message>
        <source>Valor de verde</source>
        <translation>Valor do verde</translation>
    </message>
    <message>
        <source>Intensidad de azul, de 0 a 255</source>
        <translation>Intensidade do azul, de 0 a 255</translation>
    </message>
    <message>
        <source>Valor de azul</source>
        <translation>Valor do azul</translation>
    </message>
    <message>
        <source>ÁREA DE JUEGO</source>
        <translation>ÁREA DE JOGO</translation>
    </message>
    <message>
        <source>Color a adivinar</source>
        <translation>Cor a adivinhar</translation>
    </message>
    <message>
        <source>Seleccionar el color básico dominante:</source>
        <translation>Selecionar a cor básica dominante:</translation>
    </message>
    <message>
        <source>Mensaje</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Obtener un Color</source>
        <translation>Obter uma cor</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Volver a Jugar</source>
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>ÁREA DE COMPOSICIÓN</source>
        <translation>ÁREA DE COMPOSIÇÃO</translation>
    </message>
    <message>
        <source>Banda 3 (roja)</source>
        <translation>Banda 3 (verm.)</translation>
    </message>
    <message>
        <source>Imagen de la banda 3 en gris</source>
        <translation>Imagem da banda 3 em tons de cinza</translation>
    </message>
    <message>
        <source>Composición 345</source>
        <translation>Composição 345</translation>
    </message>
    <message>
        <source>Banda 3 en rojo, banda 4 en verde, banda 5 en azul</source>
        <translation>Banda 3 no vermelho, banda 4 no verde, banda 5 no azul</translation>
    </message>
    <message>
        <source>Composición 354</source>
        <translation>Composição 354</translation>
    </message>
    <message>
        <source>Banda 3 en rojo, banda 5 en verde, banda 4 en azul</source>
        <translation>Banda 3 no vermelho, banda 5 no verde, banda 4 no azul</translation>
    </message>
    <message>
        <source>Composición 435</source>
        <translation>Composição 435</translation>
    </message>
    <message>
        <source>Banda 4 en rojo, banda 3 en verde, banda 5 en azul</source>
        <translation>Banda 4 no vermelho, banda 3 no verde, banda 5 no azul</translation>
    </message>
    <message>
        <source>Composición 453</source>
        <translation>Composição 453</translation>
    </message>
    <message>
        <source>Banda 4 en rojo, banda 5 en verde, banda 3 en azul</source>
        <translation>Banda 4 no vermelho, banda 5 no verde, banda 3 no azul</translation>
    </message>
    <message>
        <source>Composición 534</source>
        <translation>Composição 534</translation>
    </message>
    <message>
        <source>Banda 5 en rojo, banda 3 en verde, banda 4 en azul</source>
        <translation>Banda 5 no vermelho, banda 3 no verde, banda 4 no azul</translation>
    </message>
    <message>
        <source>Composición 543</source>
        <translation>Composição 543</translation>
    </message>
    <message>
        <source>Banda 5 en rojo, banda 4 en verde, banda 3 en azul</source>
        <translation>Banda 5 no vermelho, banda 4 no verde, banda 3 no azul</translation>
    </message>
    <message>
        <source>Banda 4 (IRC)</source>
        <translation>Banda 4 (IVP)</translation>
    </message>
    <message>
        <source>Imagen de la banda 4 en gris</source>
        <translation>Imagem da banda 4 em tons de cinza</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR)</source>
        <translation>Banda 5 (SWIR)</translation>
    </message>
    <message>
        <source>Imagen de la banda 5 en gris</source>
        <translation>Imagem da banda 5 em tons de cinza</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón rojo</source>
        <translation>Banda 3 (verm.) no canal vermelho</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón verde</source>
        <translation>Banda 3 (verm.) no canal verde</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón azul</source>
        <translation>Banda 3 (verm.) no canal azul</translation>
    </message>
    <message>
        <source>Composición RGB</source>
        <translation>Composição RGB</translation>
    </message>
    <message>
        <source>Nueva</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón rojo</source>
        <translation>Banda 4 (IVP) no canal vermelho</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón verde</source>
        <translation>Banda 4 (IVP) no canal verde</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón azul</source>
        <translation>Banda 4 (IVP) no canal azul</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón rojo</source>
        <translation>Banda 5 (SWIR) no canal vermelho</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón verde</source>
        <translation>Banda 5 (SWIR) no canal verde</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón azul</source>
        <translation>Banda 5 (SWIR) no canal azul</translation>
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
        <translation>opção desconhecida: %1</translation>
    </message>
    <message>
        <source>vistral: %1
Pruebe «vistral --help».
</source>
        <translation>vistral: %1
Experimente “vistral --help”.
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
        <translation>Uso: vistral [ARQUIVO|PASTA]…
Introdução às composições coloridas em sensoriamento remoto.

Sem argumentos, abre o programa com a cena de Olinda. Com as bandas do
vermelho, do infravermelho próximo e do infravermelho de onda curta de uma
cena Landsat ou Sentinel-2 (arquivos TIFF, JPEG 2000, PNG ou JPEG), ou com a
pasta que as contém, abre essa cena na área de composição; se os nomes não
indicarem qual banda é cada arquivo, pergunta.

Opções:
  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão do programa e sai
</translation>
    </message>
</context>
<context>
    <name>CompositeKey</name>
    <message>
        <source>Clave de colores de %1: %2.</source>
        <translation>Legenda de cores de %1: %2.</translation>
    </message>
    <message>
        <source>sin datos: gris</source>
        <translation>sem dados: cinza</translation>
    </message>
</context>
<context>
    <name>GameArea</name>
    <message>
        <source>Has acertado. El color es RGB = %1, %2, %3</source>
        <translation>Você acertou. A cor é RGB = %1, %2, %3</translation>
    </message>
    <message>
        <source>Has fallado. El color es RGB = %1, %2, %3</source>
        <translation>Você errou. A cor é RGB = %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>IndexLegend</name>
    <message>
        <source>roca, arena o nieve</source>
        <translation>rocha, areia ou neve</translation>
    </message>
    <message>
        <source>mezcla o transición</source>
        <translation>mistura ou transição</translation>
    </message>
    <message>
        <source>matorral y pastizal</source>
        <translation>arbustos e pastagem</translation>
    </message>
    <message>
        <source>vegetación densa</source>
        <translation>vegetação densa</translation>
    </message>
    <message>
        <source>suelo desnudo y zonas quemadas recientes</source>
        <translation>solo exposto e áreas queimadas recentemente</translation>
    </message>
    <message>
        <source>vegetación, más sana cuanto más alto</source>
        <translation>vegetação, mais sadia quanto mais alto</translation>
    </message>
    <message>
        <source>La nieve, el hielo y las nubes también pueden dar estos valores.</source>
        <translation>Neve, gelo e nuvens também podem dar esses valores.</translation>
    </message>
    <message>
        <source>Leyenda de %1: %2.</source>
        <translation>Legenda de %1: %2.</translation>
    </message>
    <message>
        <source>vegetación y suelo</source>
        <translation>vegetação e solo</translation>
    </message>
    <message>
        <source>zonas construidas</source>
        <translation>áreas construídas</translation>
    </message>
    <message>
        <source>agua</source>
        <translation>água</translation>
    </message>
    <message>
        <source>menos de %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>más de %1</source>
        <translation>mais de %1</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>gris: sin datos</source>
        <translation>cinza: sem dados</translation>
    </message>
    <message>
        <source>colores de %1 a %2 · gris: sin datos</source>
        <translation>cores de %1 a %2 · cinza: sem dados</translation>
    </message>
    <message>
        <source>Valores del archivo: solo sirven para comparar píxeles de esta escena.</source>
        <translation>Valores do arquivo: servem apenas para comparar pixels desta cena.</translation>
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
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Aproximar</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Congelar</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Congelada</source>
        <translation>Congelada</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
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
        <translation>Composição %1</translation>
    </message>
    <message>
        <source>Composición</source>
        <translation>Composição</translation>
    </message>
    <message>
        <source>Sin imagen: la composición se muestra al pulsar «Composición RGB».</source>
        <translation>Sem imagem: a composição aparece ao pressionar “Composição RGB”.</translation>
    </message>
    <message>
        <source>%1, sin imagen: la composición se muestra al pulsar «Composición RGB».</source>
        <translation>%1, sem imagem: a composição aparece ao pressionar “Composição RGB”.</translation>
    </message>
    <message>
        <source>%1, en vista ampliada. La rueda o + y − acercan y alejan; las flechas desplazan; F11, pantalla completa.</source>
        <translation>%1, em vista ampliada. A roda do mouse ou + e − aproximam e afastam; as setas deslocam; F11, tela cheia.</translation>
    </message>
</context>
<context>
    <name>OpenSceneDialog</name>
    <message>
        <source>Abrir escena</source>
        <translation>Abrir cena</translation>
    </message>
    <message>
        <source>Banda roja</source>
        <translation>Banda vermelha</translation>
    </message>
    <message>
        <source>Banda del infrarrojo cercano (IRC)</source>
        <translation>Banda do infravermelho próximo (IVP)</translation>
    </message>
    <message>
        <source>Banda del archivo</source>
        <translation>Banda do arquivo</translation>
    </message>
    <message>
        <source>Número en el rótulo</source>
        <translation>Número no rótulo</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Carpeta…</source>
        <translation>Pasta…</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Elegir la banda</source>
        <translation>Escolher a banda</translation>
    </message>
    <message>
        <source>Bandas (*.tif *.tiff *.TIF *.TIFF *.jp2 *.png *.jpg *.jpeg);;Todos los archivos (*)</source>
        <translation>Bandas (*.tif *.tiff *.TIF *.TIFF *.jp2 *.png *.jpg *.jpeg);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Elegir la carpeta de la escena</source>
        <translation>Escolher a pasta da cena</translation>
    </message>
    <message>
        <source>Elegir el archivo de la banda roja</source>
        <translation>Escolher o arquivo da banda vermelha</translation>
    </message>
    <message>
        <source>Banda del archivo para la banda roja</source>
        <translation>Banda do arquivo para a banda vermelha</translation>
    </message>
    <message>
        <source>Número de la banda roja en el rótulo</source>
        <translation>Número da banda vermelha no rótulo</translation>
    </message>
    <message>
        <source>Elegir el archivo de la banda del infrarrojo cercano (IRC)</source>
        <translation>Escolher o arquivo da banda do infravermelho próximo (IVP)</translation>
    </message>
    <message>
        <source>Banda del archivo para la banda del infrarrojo cercano (IRC)</source>
        <translation>Banda do arquivo para a banda do infravermelho próximo (IVP)</translation>
    </message>
    <message>
        <source>Número de la banda del infrarrojo cercano (IRC) en el rótulo</source>
        <translation>Número da banda do infravermelho próximo (IVP) no rótulo</translation>
    </message>
    <message>
        <source>Banda del infrarrojo de onda corta (SWIR)</source>
        <translation>Banda do infravermelho de onda curta (SWIR)</translation>
    </message>
    <message>
        <source>Elegir el archivo de la banda del infrarrojo de onda corta (SWIR)</source>
        <translation>Escolher o arquivo da banda do infravermelho de onda curta (SWIR)</translation>
    </message>
    <message>
        <source>Banda del archivo para la banda del infrarrojo de onda corta (SWIR)</source>
        <translation>Banda do arquivo para a banda do infravermelho de onda curta (SWIR)</translation>
    </message>
    <message>
        <source>Número de la banda del infrarrojo de onda corta (SWIR) en el rótulo</source>
        <translation>Número da banda do infravermelho de onda curta (SWIR) no rótulo</translation>
    </message>
    <message>
        <source>Elegir el archivo de: %1</source>
        <translation>Escolher o arquivo para: %1</translation>
    </message>
    <message>
        <source>Banda del archivo para: %1</source>
        <translation>Banda do arquivo para: %1</translation>
    </message>
    <message>
        <source>Número en el rótulo para: %1</source>
        <translation>Número no rótulo para: %1</translation>
    </message>
</context>
<context>
    <name>OpenedScene</name>
    <message>
        <source>Banda %1 (roja)</source>
        <translation>Banda %1 (verm.)</translation>
    </message>
    <message>
        <source>Banda %1 (IRC)</source>
        <translation>Banda %1 (IVP)</translation>
    </message>
    <message>
        <source>Banda %1 (SWIR)</source>
        <translation>Banda %1 (SWIR)</translation>
    </message>
    <message>
        <source>sin datos</source>
        <translation>sem dados</translation>
    </message>
    <message>
        <source>Imagen de la banda %1 en gris. Escena: %2</source>
        <translation>Imagem da banda %1 em tons de cinza. Cena: %2</translation>
    </message>
    <message>
        <source>Banda %1 en rojo, banda %2 en verde, banda %3 en azul. %4 Escena: %5</source>
        <translation>Banda %1 no vermelho, banda %2 no verde, banda %3 no azul. %4 Cena: %5</translation>
    </message>
    <message>
        <source>Banda %1 en rojo, banda %2 en verde, banda %3 en azul. %4</source>
        <translation>Banda %1 no vermelho, banda %2 no verde, banda %3 no azul. %4</translation>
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
        <translation>Imagem da banda %1 em tons de cinza</translation>
    </message>
    <message>
        <source>%1 al cañón rojo</source>
        <translation>%1 no canal vermelho</translation>
    </message>
    <message>
        <source>%1 al cañón verde</source>
        <translation>%1 no canal verde</translation>
    </message>
    <message>
        <source>%1 al cañón azul</source>
        <translation>%1 no canal azul</translation>
    </message>
    <message>
        <source>%1 (%2-%3-%4)</source>
        <translation>%1 (%2-%3-%4)</translation>
    </message>
    <message>
        <source>%1 (reflectancia %2)</source>
        <translation>%1 (reflectância %2)</translation>
    </message>
    <message>
        <source>%1 (reflectancia sin datos)</source>
        <translation>%1 (reflectância sem dados)</translation>
    </message>
    <message>
        <source>Para la lección falta la banda %1.</source>
        <translation>Para a lição falta a banda %1.</translation>
    </message>
    <message>
        <source>Para la lección faltan las bandas %1.</source>
        <translation>Para a lição faltam as bandas %1.</translation>
    </message>
</context>
<context>
    <name>PixelSignature</name>
    <message>
        <source>reflectancia</source>
        <translation>reflectância</translation>
    </message>
    <message>
        <source>valor del archivo</source>
        <translation>valor do arquivo</translation>
    </message>
    <message>
        <source>banda %1 (%2 µm): %3</source>
        <translation>banda %1 (%2 µm): %3</translation>
    </message>
    <message>
        <source>Firma espectral, en reflectancia: %1.</source>
        <translation>Assinatura espectral, em reflectância: %1.</translation>
    </message>
    <message>
        <source>Firma espectral, en valores del archivo: %1.</source>
        <translation>Assinatura espectral, em valores do arquivo: %1.</translation>
    </message>
</context>
<context>
    <name>PointingTexts</name>
    <message>
        <source>Señalar con el teclado</source>
        <translation>Apontar com o teclado</translation>
    </message>
    <message>
        <source>Señalar con el teclado: las flechas mueven la cruz (con Mayús, de 10 en 10), Tab pasa a la imagen siguiente, Intro fija la firma y Escape termina.</source>
        <translation>Apontar com o teclado: as setas movem a cruz (com Shift, de 10 em 10), Tab passa para a imagem seguinte, Enter fixa a assinatura e Esc termina.</translation>
    </message>
    <message>
        <source>Señalar con el teclado: las flechas mueven la cruz (con Mayús, de 10 en 10), Intro fija la firma y Escape termina.</source>
        <translation>Apontar com o teclado: as setas movem a cruz (com Shift, de 10 em 10), Enter fixa a assinatura e Esc termina.</translation>
    </message>
    <message>
        <source>Columna %1, fila %2.</source>
        <translation>Coluna %1, linha %2.</translation>
    </message>
    <message>
        <source>Firma %1 fijada.</source>
        <translation>Assinatura %1 fixada.</translation>
    </message>
    <message>
        <source>Este píxel ya tiene su firma fijada.</source>
        <translation>A assinatura deste pixel já está fixada.</translation>
    </message>
    <message>
        <source>Este píxel no tiene valores que fijar.</source>
        <translation>Este pixel não tem valores para fixar.</translation>
    </message>
    <message>
        <source>Fin de señalar con el teclado.</source>
        <translation>Fim de apontar com o teclado.</translation>
    </message>
</context>
<context>
    <name>ProbeText</name>
    <message>
        <source>La vegetación, brillante en la banda %1, aparece roja.</source>
        <translation>A vegetação, brilhante na banda %1, aparece vermelha.</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, aparece verde.</source>
        <translation>A vegetação, brilhante na banda %1, aparece verde.</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, aparece azul.</source>
        <translation>A vegetação, brilhante na banda %1, aparece azul.</translation>
    </message>
    <message>
        <source>Rojo: %1 = %2 → %3</source>
        <translation>Vermelho: %1 = %2 → %3</translation>
    </message>
    <message>
        <source>Rojo: %1 = %2</source>
        <translation>Vermelho: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, enciende el cañón rojo; este píxel se ve %2.</source>
        <translation>A vegetação, brilhante na banda %1, acende o canal vermelho; este pixel aparece %2.</translation>
    </message>
    <message>
        <source>Verde: %1 = %2 → %3</source>
        <translation>Verde: %1 = %2 → %3</translation>
    </message>
    <message>
        <source>Verde: %1 = %2</source>
        <translation>Verde: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, enciende el cañón verde; este píxel se ve %2.</source>
        <translation>A vegetação, brilhante na banda %1, acende o canal verde; este pixel aparece %2.</translation>
    </message>
    <message>
        <source>Azul: %1 = %2 → %3</source>
        <translation>Azul: %1 = %2 → %3</translation>
    </message>
    <message>
        <source>Azul: %1 = %2</source>
        <translation>Azul: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda %1, enciende el cañón azul; este píxel se ve %2.</source>
        <translation>A vegetação, brilhante na banda %1, acende o canal azul; este pixel aparece %2.</translation>
    </message>
    <message>
        <source>Este píxel se ve %1.</source>
        <translation>Este pixel aparece %1.</translation>
    </message>
    <message>
        <source>Columna %1, fila %2: sin datos.</source>
        <translation>Coluna %1, linha %2: sem dados.</translation>
    </message>
    <message>
        <source>sin datos</source>
        <translation>sem dados</translation>
    </message>
</context>
<context>
    <name>ReferenceSpectra</name>
    <message>
        <source>Vegetación sana</source>
        <translation>Vegetação sadia</translation>
    </message>
    <message>
        <source>Árboles</source>
        <translation>Árvores</translation>
    </message>
    <message>
        <source>Vegetación seca</source>
        <translation>Vegetação seca</translation>
    </message>
    <message>
        <source>Agua clara</source>
        <translation>Água limpa</translation>
    </message>
    <message>
        <source>Agua turbia</source>
        <translation>Água turva</translation>
    </message>
    <message>
        <source>Suelo desnudo</source>
        <translation>Solo exposto</translation>
    </message>
    <message>
        <source>Superficie urbana</source>
        <translation>Superfície urbana</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Areia</translation>
    </message>
    <message>
        <source>Nieve y hielo</source>
        <translation>Neve e gelo</translation>
    </message>
    <message>
        <source>Nubes</source>
        <translation>Nuvens</translation>
    </message>
</context>
<context>
    <name>SceneLoader</name>
    <message>
        <source>Leyendo las bandas de la escena…</source>
        <translation>Lendo as bandas da cena…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abrir escena</source>
        <translation>Abrir cena</translation>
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
        <translation>Abrir cena…</translation>
    </message>
    <message>
        <source>Guardar la composición como imagen…</source>
        <translation>Salvar a composição como imagem…</translation>
    </message>
    <message>
        <source>Copiar la composición</source>
        <translation>Copiar a composição</translation>
    </message>
    <message>
        <source>Volver a la escena de Olinda</source>
        <translation>Voltar à cena de Olinda</translation>
    </message>
    <message>
        <source>Ver en grande</source>
        <translation>Vista ampliada</translation>
    </message>
    <message>
        <source>%1-composicion-%2.png</source>
        <translation>%1-composicao-%2.png</translation>
    </message>
    <message>
        <source>Guardar la composición como imagen</source>
        <translation>Salvar a composição como imagem</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>No se pudo guardar la composición en %1: compruebe que la carpeta existe y que se puede escribir en ella.</source>
        <translation>Não foi possível salvar a composição em %1: verifique se a pasta existe e se é possível gravar nela.</translation>
    </message>
    <message>
        <source>Recuadro %1: %2</source>
        <translation>Quadro %1: %2</translation>
    </message>
    <message>
        <source>Combinaciones de bandas</source>
        <translation>Combinações de bandas</translation>
    </message>
    <message>
        <source>%1: falta la banda %2</source>
        <translation>%1: falta a banda %2</translation>
    </message>
    <message>
        <source>%1: faltan las bandas %2</source>
        <translation>%1: faltam as bandas %2</translation>
    </message>
    <message>
        <source>La lección: bandas %1, %2, %3</source>
        <translation>A lição: bandas %1, %2, %3</translation>
    </message>
    <message>
        <source>Mostrar la clave de colores</source>
        <translation>Mostrar a legenda de cores</translation>
    </message>
    <message>
        <source>%1: se está leyendo la banda %2</source>
        <translation>%1: lendo a banda %2</translation>
    </message>
    <message>
        <source>escena</source>
        <comment>the start of a file name, where the scene&apos;s name leaves none</comment>
        <translation>cena</translation>
    </message>
    <message>
        <source>%1-composicion-%2-%3.png</source>
        <translation>%1-composicao-%2-%3.png</translation>
    </message>
    <message>
        <source>%1: se están leyendo las bandas %2</source>
        <translation>%1: lendo as bandas %2</translation>
    </message>
    <message>
        <source>%1; se está leyendo la banda %2</source>
        <translation>%1; lendo a banda %2</translation>
    </message>
    <message>
        <source>%1; se están leyendo las bandas %2</source>
        <translation>%1; lendo as bandas %2</translation>
    </message>
    <message>
        <source>Mostrar las curvas de referencia</source>
        <translation>Mostrar as curvas de referência</translation>
    </message>
    <message>
        <source>Curvas de referencia</source>
        <translation>Curvas de referência</translation>
    </message>
    <message>
        <source>Las que nombra la clave</source>
        <translation>As que a legenda nomeia</translation>
    </message>
    <message>
        <source>Quitar las firmas fijadas</source>
        <translation>Remover as assinaturas fixadas</translation>
    </message>
    <message>
        <source>Copiar las firmas fijadas</source>
        <translation>Copiar assinaturas</translation>
    </message>
    <message>
        <source>NDVI (vegetación)</source>
        <translation>NDVI (vegetação)</translation>
    </message>
    <message>
        <source>NDWI (agua)</source>
        <translation>NDWI (água)</translation>
    </message>
    <message>
        <source>NBR (zonas quemadas)</source>
        <translation>NBR (áreas queimadas)</translation>
    </message>
    <message>
        <source>Índices</source>
        <translation>Índices</translation>
    </message>
    <message>
        <source>Brillo y contraste…</source>
        <translation>Brilho e contraste…</translation>
    </message>
</context>
<context>
    <name>SceneReaders</name>
    <message>
        <source>No se encuentra el módulo de lectura de bandas (vistral-scene-readers): %1. Instale de nuevo el programa.</source>
        <translation>O módulo de leitura de bandas (vistral-scene-readers) não foi encontrado: %1. Reinstale o programa.</translation>
    </message>
    <message>
        <source>se ha dado, con su banda %1, como banda roja y como banda del infrarrojo cercano (IRC); se espera una banda distinta para cada papel</source>
        <translation>foi dado, com sua banda %1, como banda vermelha e como banda do infravermelho próximo (IVP); espera-se uma banda diferente para cada papel</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Carga cancelada</source>
        <translation>Carregamento cancelado</translation>
    </message>
    <message>
        <source>es de otra escena que %1 (%2 frente a %3); se esperan tres bandas de una misma escena</source>
        <translation>é de uma cena diferente da de %1 (%2 frente a %3); esperam-se três bandas de uma mesma cena</translation>
    </message>
    <message>
        <source>no cubre el mismo terreno que %1 (sus extensiones difieren en más de un píxel); se esperan tres bandas de una misma escena</source>
        <translation>não cobre o mesmo terreno que %1 (suas extensões diferem em mais de um pixel); esperam-se três bandas de uma mesma cena</translation>
    </message>
    <message>
        <source>tiene otra proporción que %1 (%2 × %3 frente a %4 × %5), así que no cubre el mismo terreno; se esperan tres bandas de una misma escena</source>
        <translation>tem uma proporção diferente da de %1 (%2 × %3 frente a %4 × %5), então não cobre o mesmo terreno; esperam-se três bandas de uma mesma cena</translation>
    </message>
    <message>
        <source>banda %1 inexistente; se espera una banda desde la 1</source>
        <translation>banda %1 inexistente; espera-se uma banda a partir da 1</translation>
    </message>
    <message>
        <source>la banda mide %1 × %2 píxeles; se espera una imagen de al menos 2 × 2</source>
        <translation>a banda mede %1 × %2 pixels; espera-se uma imagem de pelo menos 2 × 2</translation>
    </message>
    <message numerus="yes">
        <source>tiene %n bandas y se ha pedido la %1; se espera una banda entre la 1 y la %n</source>
        <translation>
            <numerusform>tem %n banda e foi pedida a %1; espera-se a banda %n</numerusform>
            <numerusform>tem %n bandas e foi pedida a %1; espera-se uma banda entre a 1 e a %n</numerusform>
        </translation>
    </message>
    <message>
        <source>todos sus píxeles son «sin datos»; se espera una banda con algún valor válido</source>
        <translation>todos os seus pixels são “sem dados”; espera-se uma banda com algum valor válido</translation>
    </message>
    <message>
        <source>el archivo está truncado o dañado; se espera una imagen completa</source>
        <translation>o arquivo está truncado ou danificado; espera-se uma imagem completa</translation>
    </message>
    <message>
        <source>el archivo está truncado o dañado (%1); se espera una imagen completa</source>
        <translation>o arquivo está truncado ou danificado (%1); espera-se uma imagem completa</translation>
    </message>
    <message>
        <source>la banda mide %1 × %2 píxeles y decodificarla pediría %3 MB de una vez; se espera una imagen en franjas, teselas o niveles reducidos que quepan en memoria (%4 MB como mucho)</source>
        <translation>a banda mede %1 × %2 pixels e decodificá-la exigiria %3 MB de uma só vez; espera-se uma imagem em faixas, blocos ou níveis reduzidos que caibam na memória (%4 MB no máximo)</translation>
    </message>
    <message>
        <source>tiene muestras de %1 bits que no se leen (formato %2); se esperan enteros de 8 o 16 bits o reales de 32 o 64 bits</source>
        <translation>tem amostras de %1 bits em formato não suportado (formato %2); esperam-se inteiros de 8 ou 16 bits ou reais de 32 ou 64 bits</translation>
    </message>
    <message>
        <source>es una imagen en color; se espera una sola banda, en gris</source>
        <translation>é uma imagem colorida; espera-se uma única banda, em tons de cinza</translation>
    </message>
    <message>
        <source>usa una compresión que no se lee (%1); se espera sin compresión, LZW, Deflate o ZSTD</source>
        <translation>usa compressão não suportada (%1); espera-se um arquivo sem compressão ou com LZW, Deflate ou ZSTD</translation>
    </message>
    <message>
        <source>tamaño imposible</source>
        <translation>tamanho impossível</translation>
    </message>
    <message>
        <source>tamaño o profundidad imposibles</source>
        <translation>tamanho ou profundidade impossíveis</translation>
    </message>
    <message>
        <source>tiene componentes submuestreadas, como una imagen en color; se espera una banda por componente</source>
        <translation>tem componentes subamostrados, como uma imagem colorida; espera-se uma banda por componente</translation>
    </message>
    <message>
        <source>falta el final del JPEG</source>
        <translation>falta o final do JPEG</translation>
    </message>
    <message>
        <source>es una imagen en color (sus canales rojo, verde y azul difieren); se espera una sola banda, en gris</source>
        <translation>é uma imagem colorida (seus canais vermelho, verde e azul diferem); espera-se uma única banda, em tons de cinza</translation>
    </message>
    <message>
        <source>no existe o no se puede leer; se espera un archivo legible</source>
        <translation>não existe ou não pode ser lido; espera-se um arquivo legível</translation>
    </message>
    <message>
        <source>no es una imagen; se espera una banda en TIFF, JPEG 2000, PNG o JPEG</source>
        <translation>não é uma imagem; espera-se uma banda em TIFF, JPEG 2000, PNG ou JPEG</translation>
    </message>
    <message>
        <source>La selección: no hay bandas reconocibles de Landsat ni de Sentinel-2; se esperan archivos con nombres como %1 o %2</source>
        <translation>A seleção: não há bandas reconhecíveis do Landsat nem do Sentinel-2; esperam-se arquivos com nomes como %1 ou %2</translation>
    </message>
    <message>
        <source>%1: no hay bandas reconocibles de Landsat ni de Sentinel-2; se esperan archivos con nombres como %2 o %3</source>
        <translation>%1: não há bandas reconhecíveis do Landsat nem do Sentinel-2; esperam-se arquivos com nomes como %2 ou %3</translation>
    </message>
    <message>
        <source>Hay bandas de más de un producto (%1); se espera un solo producto: elija las tres bandas</source>
        <translation>Há bandas de mais de um produto (%1); espera-se um único produto: escolha as três bandas</translation>
    </message>
    <message>
        <source>se ha dado, con su banda %1, como banda roja y como banda del infrarrojo de onda corta (SWIR); se espera una banda distinta para cada papel</source>
        <translation>foi dado, com sua banda %1, como banda vermelha e como banda do infravermelho de onda curta (SWIR); espera-se uma banda diferente para cada papel</translation>
    </message>
    <message>
        <source>se ha dado, con su banda %1, como banda del infrarrojo cercano (IRC) y como banda del infrarrojo de onda corta (SWIR); se espera una banda distinta para cada papel</source>
        <translation>foi dado, com sua banda %1, como banda do infravermelho próximo (IVP) e como banda do infravermelho de onda curta (SWIR); espera-se uma banda diferente para cada papel</translation>
    </message>
    <message>
        <source>La escena %1 es demasiado grande para la memoria de este ordenador: necesita unos %2 MB y hay %3 MB libres. Cierre otros programas o abra una escena más pequeña.</source>
        <translation>A cena %1 é grande demais para a memória deste computador: precisa de cerca de %2 MB e há %3 MB livres. Feche outros programas ou abra uma cena menor.</translation>
    </message>
    <message>
        <source>La escena %1 es demasiado grande para la memoria de este ordenador: se acabó la memoria al leerla. Cierre otros programas o abra una escena más pequeña.</source>
        <translation>A cena %1 é grande demais para a memória deste computador: a memória acabou durante a leitura. Feche outros programas ou abra uma cena menor.</translation>
    </message>
    <message>
        <source>Se ha dado más de una banda roja; se espera una sola banda para cada papel</source>
        <translation>Foi dada mais de uma banda vermelha; espera-se uma só banda para cada papel</translation>
    </message>
    <message>
        <source>Se ha dado más de una banda del infrarrojo cercano (IRC); se espera una sola banda para cada papel</source>
        <translation>Foi dada mais de uma banda do infravermelho próximo (IVP); espera-se uma só banda para cada papel</translation>
    </message>
    <message>
        <source>Se ha dado más de una banda del infrarrojo de onda corta (SWIR); se espera una sola banda para cada papel</source>
        <translation>Foi dada mais de uma banda do infravermelho de onda curta (SWIR); espera-se uma só banda para cada papel</translation>
    </message>
    <message>
        <source>se ha dado dos veces, con su banda %1; se espera cada banda una sola vez</source>
        <translation>foi dado duas vezes, com sua banda %1; espera-se cada banda uma só vez</translation>
    </message>
    <message>
        <source>es de otra escena y de otro sensor que %1 (%2 frente a %3); se esperan tres bandas de una misma escena</source>
        <translation>é de uma cena e de um sensor diferentes dos de %1 (%2 frente a %3); esperam-se três bandas de uma mesma cena</translation>
    </message>
    <message>
        <source>Las demás bandas de la escena %1 no caben en la memoria de este ordenador: se ofrecen solo las ya leídas. Cierre otros programas y vuelva a abrirla para tenerlas todas.</source>
        <translation>As outras bandas da cena %1 não cabem na memória deste computador: são oferecidas apenas as que já foram lidas. Feche outros programas e abra-a novamente para ter todas.</translation>
    </message>
    <message>
        <source>no se pudo leer: la línea %1 no es de un MTL bien formado</source>
        <translation>não foi possível ler: a linha %1 não é de um MTL bem formado</translation>
    </message>
    <message>
        <source>no se pudo leer: se corta antes de su final, «END»</source>
        <translation>não foi possível ler: termina antes do seu final, “END”</translation>
    </message>
    <message>
        <source>no se pudo leer: la línea %1 no es de un archivo %2 bien formado</source>
        <translation>não foi possível ler: a linha %1 não é de um arquivo %2 bem formado</translation>
    </message>
    <message>
        <source>%1: %2; los valores quedan los del archivo.</source>
        <translation>%1: %2; os valores ficam os do arquivo.</translation>
    </message>
    <message>
        <source>no se pudo leer: pasa de %1 MB, más que los metadatos de un producto</source>
        <translation>não foi possível ler: passa de %1 MB, mais que os metadados de um produto</translation>
    </message>
    <message>
        <source>no se pudo leer el archivo</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>no dice de qué producto es</source>
        <translation>não diz de qual produto é</translation>
    </message>
    <message>
        <source>es de otro producto</source>
        <translation>é de outro produto</translation>
    </message>
    <message>
        <source>no da en números válidos la reflectancia de la banda %1</source>
        <translation>não dá em números válidos a reflectância da banda %1</translation>
    </message>
    <message>
        <source>no da una elevación del sol válida</source>
        <translation>não dá uma elevação do sol válida</translation>
    </message>
    <message>
        <source>no da el valor de cuantificación</source>
        <translation>não dá o valor de quantificação</translation>
    </message>
    <message>
        <source>no da el desplazamiento de la banda %1</source>
        <translation>não dá o deslocamento da banda %1</translation>
    </message>
    <message>
        <source>no da los desplazamientos que lleva un producto de la línea base %1.%2</source>
        <translation>não dá os deslocamentos que um produto da linha de base %1.%2 traz</translation>
    </message>
    <message>
        <source>Faltan bandas: se esperan al menos tres bandas de una misma escena para las composiciones</source>
        <translation>Faltam bandas: esperam-se ao menos três bandas de uma mesma cena para as composições</translation>
    </message>
</context>
<context>
    <name>SensorBands</name>
    <message>
        <source>Costero y aerosoles</source>
        <translation>Costeiro e aerossóis</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Borde rojo 1</source>
        <translation>Borda do vermelho 1</translation>
    </message>
    <message>
        <source>Borde rojo 2</source>
        <translation>Borda do vermelho 2</translation>
    </message>
    <message>
        <source>Borde rojo 3</source>
        <translation>Borda do vermelho 3</translation>
    </message>
    <message>
        <source>Infrarrojo cercano (IRC)</source>
        <translation>Infravermelho próximo (IVP)</translation>
    </message>
    <message>
        <source>Infrarrojo cercano estrecho (IRC)</source>
        <translation>Infravermelho próximo estreito (IVP)</translation>
    </message>
    <message>
        <source>Vapor de agua</source>
        <translation>Vapor d&apos;água</translation>
    </message>
    <message>
        <source>Cirros</source>
        <translation>Cirros</translation>
    </message>
    <message>
        <source>Infrarrojo de onda corta 1 (SWIR 1)</source>
        <translation>Infravermelho de onda curta 1 (SWIR 1)</translation>
    </message>
    <message>
        <source>Infrarrojo de onda corta 2 (SWIR 2)</source>
        <translation>Infravermelho de onda curta 2 (SWIR 2)</translation>
    </message>
    <message>
        <source>Infrarrojo térmico</source>
        <translation>Infravermelho termal</translation>
    </message>
    <message>
        <source>Infrarrojo térmico 1</source>
        <translation>Infravermelho termal 1</translation>
    </message>
    <message>
        <source>Infrarrojo térmico 2</source>
        <translation>Infravermelho termal 2</translation>
    </message>
    <message>
        <source>Pancromático</source>
        <translation>Pancromático</translation>
    </message>
    <message>
        <source>costera</source>
        <translation>costeira</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>roja</source>
        <translation>verm.</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IVP</translation>
    </message>
    <message>
        <source>vapor</source>
        <translation>vapor</translation>
    </message>
    <message>
        <source>cirros</source>
        <translation>cirros</translation>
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
        <translation>termal</translation>
    </message>
    <message>
        <source>térmica 1</source>
        <translation>termal 1</translation>
    </message>
    <message>
        <source>térmica 2</source>
        <translation>termal 2</translation>
    </message>
    <message>
        <source>pancr.</source>
        <translation>pancr.</translation>
    </message>
    <message>
        <source>borde r.</source>
        <translation>b. verm.</translation>
    </message>
    <message>
        <source>roja</source>
        <comment>the red band&apos;s word, whole, in a sentence</comment>
        <translation>vermelha</translation>
    </message>
</context>
<context>
    <name>ShownColor</name>
    <message>
        <source>rojo oscuro</source>
        <translation>vermelho-escuro</translation>
    </message>
    <message>
        <source>rojo</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>marrón</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>naranja claro</source>
        <translation>laranja-claro</translation>
    </message>
    <message>
        <source>verde oliva</source>
        <translation>verde-oliva</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>amarillo claro</source>
        <translation>amarelo-claro</translation>
    </message>
    <message>
        <source>verde oscuro</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>verde claro</source>
        <translation>verde-claro</translation>
    </message>
    <message>
        <source>cian oscuro</source>
        <translation>ciano-escuro</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>cian claro</source>
        <translation>ciano-claro</translation>
    </message>
    <message>
        <source>azul oscuro</source>
        <translation>azul-escuro</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>azul claro</source>
        <translation>azul-claro</translation>
    </message>
    <message>
        <source>morado</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>lilás</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>granate</source>
        <translation>grená</translation>
    </message>
    <message>
        <source>gris oscuro</source>
        <translation>cinza-escuro</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>gris claro</source>
        <translation>cinza-claro</translation>
    </message>
    <message>
        <source>negro</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>blanco</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>bege</translation>
    </message>
    <message>
        <source>marrón claro</source>
        <translation>marrom-claro</translation>
    </message>
</context>
<context>
    <name>SignatureProbe</name>
    <message>
        <source>Máximo cinco firmas: quite las fijadas para fijar otras.</source>
        <translation>Máximo de cinco assinaturas: remova as fixadas para fixar outras.</translation>
    </message>
    <message>
        <source>Referencias aproximadas (bandas de Landsat 8)</source>
        <translation>Referências aproximadas (bandas do Landsat 8)</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Longitud de onda (µm)</source>
        <translation>Comprimento de onda (µm)</translation>
    </message>
    <message>
        <source>Firma %1 (columna %2, fila %3)</source>
        <translation>Assinatura %1 (coluna %2, linha %3)</translation>
    </message>
    <message>
        <source>Reflectancia de superficie: los valores por debajo de 0 son los del propio producto.</source>
        <translation>Reflectância de superfície: os valores abaixo de 0 são os do próprio produto.</translation>
    </message>
</context>
<context>
    <name>StackOrderChoice</name>
    <message>
        <source>Orden de las bandas:</source>
        <translation>Ordem das bandas:</translation>
    </message>
    <message>
        <source>Ningún sensor tiene ese número de bandas: elija en cada fila la banda del archivo y su número en el rótulo.</source>
        <translation>Nenhum sensor tem esse número de bandas: escolha em cada linha a banda do arquivo e seu número no rótulo.</translation>
    </message>
    <message>
        <source>Bandas del archivo</source>
        <translation>Bandas do arquivo</translation>
    </message>
    <message>
        <source>Banda del archivo</source>
        <translation>Banda do arquivo</translation>
    </message>
    <message>
        <source>Banda supuesta</source>
        <translation>Banda suposta</translation>
    </message>
    <message>
        <source>%1 bandas en el archivo %2</source>
        <translation>%1 bandas no arquivo %2</translation>
    </message>
    <message>
        <source>Supuesto: %1</source>
        <translation>Suposta: %1</translation>
    </message>
    <message>
        <source>Ninguno: una banda del archivo en cada fila</source>
        <translation>Nenhuma: uma banda do arquivo em cada linha</translation>
    </message>
    <message>
        <source>%1 (no se usa en las composiciones)</source>
        <translation>%1 (não é usada nas composições)</translation>
    </message>
</context>
<context>
    <name>StackedBands</name>
    <message>
        <source>TM/ETM+ 1–5 y 7</source>
        <translation>TM/ETM+ 1–5 e 7</translation>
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
        <translation>TM/ETM+ 1–7, com a banda termal</translation>
    </message>
    <message>
        <source>Sentinel-2 2–8, 8A, 11 y 12</source>
        <translation>Sentinel-2 2–8, 8A, 11 e 12</translation>
    </message>
    <message>
        <source>Sentinel-2 1–8, 8A, 9, 11 y 12</source>
        <translation>Sentinel-2 1–8, 8A, 9, 11 e 12</translation>
    </message>
    <message>
        <source>Sentinel-2 1–8, 8A y 9–12</source>
        <translation>Sentinel-2 1–8, 8A e 9–12</translation>
    </message>
</context>
<context>
    <name>RangeHistogram</name>
    <message>
        <source>Extremo inferior seleccionado</source>
        <translation>Extremo inferior selecionado</translation>
    </message>
    <message>
        <source>Extremo superior seleccionado</source>
        <translation>Extremo superior selecionado</translation>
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
        <translation>Automático</translation>
    </message>
    <message>
        <source>2 % – 98 %</source>
        <translation>2 % – 98 %</translation>
    </message>
    <message>
        <source>mínimo – máximo</source>
        <translation>mínimo – máximo</translation>
    </message>
    <message>
        <source>media ± 2 desviaciones</source>
        <translation>média ± 2 desvios-padrão</translation>
    </message>
    <message>
        <source>ecualización</source>
        <translation>equalização</translation>
    </message>
    <message>
        <source>Rojo: %1</source>
        <translation>Vermelho: %1</translation>
    </message>
    <message>
        <source>Verde: %1</source>
        <translation>Verde: %1</translation>
    </message>
    <message>
        <source>Azul: %1</source>
        <translation>Azul: %1</translation>
    </message>
    <message>
        <source>Banda %1</source>
        <translation>Banda %1</translation>
    </message>
    <message>
        <source>Brillo y contraste</source>
        <translation>Brilho e contraste</translation>
    </message>
    <message>
        <source>&amp;Ajuste:</source>
        <translation>&amp;Ajuste:</translation>
    </message>
    <message>
        <source>&amp;Enlazar los tres cañones</source>
        <translation>&amp;Vincular os três canais</translation>
    </message>
    <message>
        <source>Mover un extremo mueve los de las tres bandas a la vez</source>
        <translation>Mover um extremo move os das três bandas ao mesmo tempo</translation>
    </message>
    <message>
        <source>&amp;Restablecer</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>%1 (reflectancia)</source>
        <translation>%1 (reflectância)</translation>
    </message>
    <message>
        <source>%1 (valores del archivo)</source>
        <translation>%1 (valores do arquivo)</translation>
    </message>
</context>
</TS>
