<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="es_ES">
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
        <translation>Nenhum</translation>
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
        <translation>Banda 3 (V)</translation>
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
        <translation>Banda 5 (IVM)</translation>
    </message>
    <message>
        <source>Imagen de la banda 5 en gris</source>
        <translation>Imagem da banda 5 em tons de cinza</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón rojo</source>
        <translation>Banda 3 (V) no canhão vermelho</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón verde</source>
        <translation>Banda 3 (V) no canhão verde</translation>
    </message>
    <message>
        <source>Banda 3 (roja) al cañón azul</source>
        <translation>Banda 3 (V) no canhão azul</translation>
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
        <translation>Banda 4 (IVP) no canhão vermelho</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón verde</source>
        <translation>Banda 4 (IVP) no canhão verde</translation>
    </message>
    <message>
        <source>Banda 4 (IRC) al cañón azul</source>
        <translation>Banda 4 (IVP) no canhão azul</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón rojo</source>
        <translation>Banda 5 (IVM) no canhão vermelho</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón verde</source>
        <translation>Banda 5 (IVM) no canhão verde</translation>
    </message>
    <message>
        <source>Banda 5 (SWIR) al cañón azul</source>
        <translation>Banda 5 (IVM) no canhão azul</translation>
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
    <name>ProbeText</name>
    <message>
        <source>Rojo: %1 = %2</source>
        <translation>Vermelho: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda 4, aparece roja.</source>
        <translation>A vegetação, brilhante na banda 4, aparece vermelha.</translation>
    </message>
    <message>
        <source>Verde: %1 = %2</source>
        <translation>Verde: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda 4, aparece verde.</source>
        <translation>A vegetação, brilhante na banda 4, aparece verde.</translation>
    </message>
    <message>
        <source>Azul: %1 = %2</source>
        <translation>Azul: %1 = %2</translation>
    </message>
    <message>
        <source>La vegetación, brillante en la banda 4, aparece azul.</source>
        <translation>A vegetação, brilhante na banda 4, aparece azul.</translation>
    </message>
</context>
</TS>
