"""The sample world of the reference data: one table for both language bundles.

Everything here is invented for this app. make_bundles.py turns it into the ".dat" files of
Data_en.bundle and Data_de.bundle, tools/images/make_reference.py draws its pictures.

Item rows: item(slug, category, data value, English name, German name, art, recipe=..., **fields).
- data value: "" takes the next number of the category's range, "+n" is variant n of the last such
  number ("574_2"), "0" and "?" are stored as they stand.
- art: (kind, colour, colour) for the picture drawer.
- recipe: grid("AB.|.A.|...", A=slug, B=slug, makes=n), furnace(slug), brew(ingredient, base);
  others=[brew(...), ...] are the further brewing methods.
- fields: summary values (texts), wiki=True for a wiki address, desc=(English, German) for a
  description of its own instead of the category's.
"""

CATEGORIES = []
ITEMS = []
MOB_TYPES = []
MOBS = []

# Reserved ids: the item page links its furnace and brewing-stand lines to these files.
FURNACE_ID = "242"
BREWING_STAND_ID = "375"

WIKI_BASE = "https://wiki.stoneholm.example/"


def category(cid, slug, en, de, art, base):
    CATEGORIES.append(dict(id=cid, slug=slug, en=en, de=de, art=art, base=base))


def item(slug, cat, dv, en, de, art, recipe=None, others=None, item_id=None, **fields):
    ITEMS.append(dict(slug=slug, cat=cat, dv=dv, en=en, de=de, art=art, recipe=recipe,
                      others=others or [], id=item_id, fields=fields))


def grid(pattern, makes=1, **legend):
    rows = pattern.split("|")
    slots = []
    for r in range(3):
        row = rows[r] if r < len(rows) else ""
        for c in range(3):
            ch = row[c] if c < len(row) else "."
            slots.append(legend[ch] if ch != "." else None)
    return dict(kind="grid", slots=slots, makes=makes)


def furnace(slug, makes=1):
    return dict(kind="furnace", slots=[slug] + [None] * 8, makes=makes)


def brew(ingredient, base):
    return dict(kind="brew", slots=[ingredient, base] + [None] * 7, makes=1)


def mob_type(tid, slug, en, de, art):
    MOB_TYPES.append(dict(id=tid, slug=slug, en=en, de=de, art=art))


def mob(slug, tid, en, de, art, desc, drops=(), **fields):
    MOBS.append(dict(slug=slug, type=tid, en=en, de=de, art=art, desc=desc, drops=list(drops),
                     fields=fields))


def drop(slug, reason=("-1", "-1"), low="-1", high="-1"):
    return dict(item=slug, reason=reason, min=low, max=high)


# --- categories --------------------------------------------------------------------------------
# (id, slug, English, German, art of the row picture, first data value of the range)
category("1", "building", "Building Blocks", "Bausteine", ("bricks", "#9a8f86", "#6b625b"), 521)
category("2", "natural", "Natural Blocks", "Naturblöcke", ("block", "#6f9a3c", "#7a5a3a"), 501)
category("3", "minerals", "Ores & Minerals", "Erze & Minerale", ("gem", "#3f8fd8", "#bfe6ff"), 541)
category("4", "woodcraft", "Woodcraft", "Holzarbeiten", ("log", "#6a4a2e", "#c9a06a"), 561)
category("5", "tools", "Tools", "Werkzeuge", ("pick", "#b8c2cc", "#7a5532"), 601)
category("6", "weapons", "Weapons", "Waffen", ("sword", "#d7e3ea", "#7a5532"), 631)
category("7", "armour", "Armour", "Rüstungen", ("chest", "#8d9aa6", "#5b6772"), 651)
category("8", "food", "Food", "Nahrung", ("bread", "#d8a85a", "#a8743a"), 681)
category("9", "mechanisms", "Mechanisms", "Mechanismen", ("gear", "#c48a3a", "#7a5020"), 711)
category("10", "decoration", "Decoration", "Dekoration", ("lantern", "#ffd36a", "#5a4a3a"), 741)
category("11", "transport", "Transport", "Fortbewegung", ("cart", "#8a6a4a", "#5a5f66"), 771)
category("12", "farming", "Plants & Farming", "Pflanzen & Ackerbau", ("sapling", "#4fae4a", "#7a5a3a"), 791)
category("13", "loot", "Creature Loot", "Tierbeute", ("bone", "#ece4d2", "#b8ad96"), 811)
category("14", "stations", "Workshops", "Werkstätten", ("furnace", "#8a8580", "#ff8a2a"), 841)
category("15", "festival", "Festival Items", "Festtagsgegenstände", ("banner", "#d84a6a", "#ffd36a"), 861)
category("18", "potions", "Potions", "Tränke", ("potion", "#d04aa0", "#f0d8ff"), 871)
category("19", "elixirs", "Elixirs", "Elixiere", ("flask", "#3ac0b0", "#e8fff8"), 901)

# --- natural blocks ----------------------------------------------------------------------------
item("loam", "2", "", "Loam", "Lehm", ("block", "#8a6240", "#6e4c31"), stackable_max="64")
item("turf", "2", "", "Turf Block", "Rasensode", ("block", "#6fa33c", "#7a5a3a"), stackable_max="64")
item("greystone", "2", "", "Greystone", "Graustein", ("block", "#8d8d8d", "#707070"), stackable_max="64",
     wiki=True)
item("rubble", "2", "", "Rubble Stone", "Bruchstein", ("rubble", "#868686", "#5e5e5e"), stackable_max="64")
item("riversilt", "2", "", "Riversilt", "Flussschlick", ("block", "#9a9483", "#7d7868"), stackable_max="64")
item("shingle", "2", "", "Shingle", "Kiesel", ("rubble", "#a29a90", "#77706a"), stackable_max="64")
item("frostmoss", "2", "", "Frostmoss", "Frostmoos", ("block", "#8fd0c0", "#5c8f86"), stackable_max="64")
item("ashstone", "2", "", "Ashstone", "Aschestein", ("block", "#4e4a4a", "#383434"), stackable_max="64")
item("glimmersand", "2", "", "Glimmer Sand", "Glitzersand", ("sand", "#e8d69a", "#cbb877"), stackable_max="64")
item("duskclay", "2", "", "Dusk Clay", "Dämmerton", ("block", "#8a7a9a", "#6d607c"), stackable_max="64")
item("bogpeat", "2", "", "Bog Peat", "Moortorf", ("block", "#4a3a2a", "#3a2c1f"), stackable_max="64")
item("saltcrust", "2", "", "Salt Crust", "Salzkruste", ("sand", "#f2f0ea", "#d8d4ca"), stackable_max="64")
item("starfall_rock", "2", "?", "Starfall Rock", "Sternenfall-Gestein", ("ore", "#2e2a40", "#b8a8ff"),
     desc=("A rock that fell from the night sky. Scholars still argue about where it can be found.",
           "Ein Gestein, das vom Nachthimmel fiel. Die Gelehrten streiten noch, wo man es findet."))

# --- ores and minerals ---------------------------------------------------------------------------
item("emberite_ore", "3", "", "Emberite Ore", "Glutit-Erz", ("ore", "#7a7a7a", "#ff6a2a"), stackable_max="64",
     wiki=True,
     desc=("A warm ore that glows faintly in the dark.\nFound in the deep layers near lava pools.",
           "Ein warmes Erz, das im Dunkeln schwach glüht.\nMan findet es in tiefen Schichten nahe Lavabecken."))
item("moonsilver_ore", "3", "", "Moonsilver Ore", "Mondsilbererz", ("ore", "#7a7a7a", "#dfe8ff"), stackable_max="64")
item("coldiron_ore", "3", "", "Coldiron Ore", "Kalteisenerz", ("ore", "#7a7a7a", "#9fb4c8"), stackable_max="64")
item("coalspar_vein", "3", "", "Coalspar Vein", "Kohlenspatader", ("ore", "#7a7a7a", "#222222"), stackable_max="64")
item("coalspar", "3", "", "Coalspar", "Kohlenspat", ("lump", "#2b2b2b", "#555555"), stackable_max="64")
item("glowquartz", "3", "", "Glowquartz Shard", "Leuchtquarzsplitter", ("shard", "#fff2a8", "#ffd23a"),
     stackable_max="64")
item("glowdust", "3", "", "Glowdust", "Leuchtstaub", ("dust", "#ffe26a", "#ffb52a"),
     recipe=grid("A", makes=4, A="glowquartz"), stackable_max="64")
item("azurine", "3", "", "Azurine", "Azurin", ("gem", "#3f7fe0", "#bcd8ff"), stackable_max="64")
item("azurine_cut", "3", "+1", "Cut Azurine", "Geschliffener Azurin", ("gem", "#2a60d0", "#e0ecff"),
     recipe=grid("AA", A="azurine"), stackable_max="64")
item("sunstone", "3", "", "Sunstone", "Sonnenstein", ("gem", "#ffb02a", "#fff0b0"), stackable_max="64")
item("verdigem", "3", "", "Verdigem", "Grünjuwel", ("gem", "#2fb060", "#c8ffd8"), stackable_max="64")
item("emberite_ingot", "3", "", "Emberite Ingot", "Glutitbarren", ("ingot", "#e0622a", "#ffb08a"),
     recipe=furnace("emberite_ore"), stackable_max="64", wiki=True)
item("moonsilver_ingot", "3", "", "Moonsilver Ingot", "Mondsilberbarren", ("ingot", "#cfd8ea", "#ffffff"),
     recipe=furnace("moonsilver_ore"), stackable_max="64")
item("coldiron_ingot", "3", "", "Coldiron Ingot", "Kalteisenbarren", ("ingot", "#8aa0b4", "#d0dde8"),
     recipe=furnace("coldiron_ore"), stackable_max="64")
item("brightsteel_ingot", "3", "", "Brightsteel Ingot", "Hellstahlbarren", ("ingot", "#e8f4ff", "#9fd0ff"),
     recipe=grid(".A.|ABA|.A.", A="coldiron_ingot", B="glowquartz"), stackable_max="64",
     desc=("Coldiron folded around a glowing heart of quartz. The strongest metal a smith can work.",
           "Kalteisen, gefaltet um ein leuchtendes Herz aus Quarz. Das härteste Metall, das ein Schmied "
           "bearbeiten kann."))
item("emberite_nugget", "3", "", "Emberite Nugget", "Glutitkorn", ("nugget", "#e0622a", "#ffb08a"),
     recipe=grid("A", makes=9, A="emberite_ingot"), stackable_max="64")
item("slag", "3", "0", "Furnace Slag", "Ofenschlacke", ("lump", "#5a4f48", "#7e6e62"),
     recipe=furnace("rubble"), stackable_max="64")
item("charwood", "3", "", "Charwood Lump", "Kohlholz", ("lump", "#3a2a20", "#6a4a30"),
     recipe=furnace("duskwood_log"), stackable_max="64")

# --- building blocks -----------------------------------------------------------------------------
item("greystone_bricks", "1", "", "Greystone Bricks", "Grausteinziegel", ("bricks", "#8d8d8d", "#5f5f5f"),
     recipe=grid("AA|AA", makes=4, A="greystone"), stackable_max="64")
item("mossy_bricks", "1", "+1", "Mossy Greystone Bricks", "Bemooste Grausteinziegel",
     ("bricks", "#7f9a74", "#56664f"), recipe=grid("AB", A="greystone_bricks", B="frostmoss"), stackable_max="64")
item("cracked_bricks", "1", "+2", "Cracked Greystone Bricks", "Rissige Grausteinziegel",
     ("bricks", "#7e7e7e", "#4a4a4a"), recipe=furnace("greystone_bricks"), stackable_max="64")
item("carved_greystone", "1", "+3", "Carved Greystone", "Gemeißelter Graustein", ("carved", "#8d8d8d", "#5f5f5f"),
     recipe=grid("A|A", A="greystone_slab"), stackable_max="64")
item("greystone_slab", "1", "", "Greystone Slab", "Grausteinplatte", ("slab", "#8d8d8d", "#6a6a6a"),
     recipe=grid("AAA", makes=6, A="greystone"), stackable_max="64")
item("greystone_steps", "1", "", "Greystone Steps", "Grausteinstufen", ("stairs", "#8d8d8d", "#6a6a6a"),
     recipe=grid("A..|AA.|AAA", makes=4, A="greystone"), stackable_max="64")
item("rubble_wall", "1", "", "Rubble Wall", "Bruchsteinmauer", ("wall", "#868686", "#5e5e5e"),
     recipe=grid("AAA|AAA", makes=6, A="rubble"), stackable_max="64")
item("fired_tile", "1", "", "Fired Clay Tile", "Gebrannte Tonfliese", ("bricks", "#a65a4a", "#7a3f33"),
     recipe=furnace("duskclay"), stackable_max="64")
item("ashstone_bricks", "1", "", "Ashstone Bricks", "Aschesteinziegel", ("bricks", "#4e4a4a", "#2a2626"),
     recipe=grid("AA|AA", makes=4, A="ashstone"), stackable_max="64")
item("glimmer_glass", "1", "", "Glimmer Glass", "Glimmerglas", ("glass", "#bfe8ff", "#ffffff"),
     recipe=furnace("glimmersand"), stackable_max="64")
item("glass_pane", "1", "", "Glimmer Glass Pane", "Glimmerglasscheibe", ("pane", "#bfe8ff", "#ffffff"),
     recipe=grid("AAA|AAA", makes=16, A="glimmer_glass"), stackable_max="64")
item("glimmerstone", "1", "", "Glimmerstone", "Glimmerstein", ("block", "#e6d49a", "#c9b57a"),
     recipe=grid("AA|AA", A="glimmersand"), stackable_max="64")
item("smooth_glimmerstone", "1", "+1", "Smooth Glimmerstone", "Glatter Glimmerstein",
     ("block", "#efe0aa", "#d8c68c"), recipe=furnace("glimmerstone"), stackable_max="64")
item("salt_bricks", "1", "", "Salt Bricks", "Salzziegel", ("bricks", "#f2f0ea", "#c9c4b8"),
     recipe=grid("AA|AA", makes=4, A="saltcrust"), stackable_max="64")
item("peat_block", "1", "", "Pressed Peat", "Presstorf", ("bricks", "#5a4632", "#3a2c1f"),
     recipe=grid("AAA|AAA|AAA", A="bogpeat"), stackable_max="64")

# --- woodcraft -------------------------------------------------------------------------------------
item("duskwood_log", "4", "", "Duskwood Log", "Dämmerholzstamm", ("log", "#4a3a4e", "#b89ac0"), stackable_max="64")
item("emberoak_log", "4", "+1", "Emberoak Log", "Glutheichenstamm", ("log", "#6a3a22", "#e0a070"),
     stackable_max="64")
item("paleash_log", "4", "+2", "Paleash Log", "Bleicheschenstamm", ("log", "#d8d0c0", "#f0e8d8"), stackable_max="64")
item("duskwood_planks", "4", "", "Duskwood Planks", "Dämmerholzbretter", ("planks", "#7a5f86", "#5a4566"),
     recipe=grid("A", makes=4, A="duskwood_log"), stackable_max="64")
item("emberoak_planks", "4", "+1", "Emberoak Planks", "Glutheichenbretter", ("planks", "#b0683a", "#8a4e2a"),
     recipe=grid("A", makes=4, A="emberoak_log"), stackable_max="64")
item("paleash_planks", "4", "+2", "Paleash Planks", "Bleicheschenbretter", ("planks", "#e8dcc0", "#c8b898"),
     recipe=grid("A", makes=4, A="paleash_log"), stackable_max="64")
item("stick", "4", "", "Whittled Stick", "Geschnitzter Stab", ("stick", "#8a6440", "#5e4128"),
     recipe=grid("A|A", makes=4, A="duskwood_planks"), stackable_max="64")
item("bowl", "4", "", "Wooden Bowl", "Holzschale", ("bowl", "#9a6a40", "#6a4424"),
     recipe=grid("A.A|.A.", makes=4, A="paleash_planks"), stackable_max="64")
item("door", "4", "", "Duskwood Door", "Dämmerholztür", ("door", "#7a5f86", "#4a3a4e"),
     recipe=grid("AA|AA|AA", makes=3, A="duskwood_planks"), stackable_max="16")
item("fence", "4", "", "Paleash Fence", "Bleicheschenzaun", ("fence", "#e8dcc0", "#b8a888"),
     recipe=grid("ABA|ABA", makes=3, A="paleash_planks", B="stick"), stackable_max="64")
item("ladder", "4", "", "Rung Ladder", "Sprossenleiter", ("ladder", "#8a6440", "#5e4128"),
     recipe=grid("A.A|AAA|A.A", makes=3, A="stick"), stackable_max="64")
item("chest", "4", "", "Travel Chest", "Reisetruhe", ("chestbox", "#a0703a", "#5a3a1a"),
     recipe=grid("AAA|A.A|AAA", A="emberoak_planks"), stackable_max="64", wiki=True)
item("signpost", "4", "", "Signpost", "Wegweiser", ("sign", "#b0683a", "#5e4128"),
     recipe=grid("AAA|AAA|.B.", makes=3, A="emberoak_planks", B="stick"), stackable_max="16")
item("cask", "4", "", "Cask", "Fass", ("barrel", "#8a5a30", "#4a4a4a"),
     recipe=grid("ABA|A.A|ABA", A="emberoak_planks", B="coldiron_nail"), stackable_max="64")
item("coldiron_nail", "4", "", "Coldiron Nail", "Kalteisennagel", ("nail", "#8aa0b4", "#5a6a7a"),
     recipe=grid("A|A", makes=8, A="coldiron_ingot"), stackable_max="64")

# --- tools -----------------------------------------------------------------------------------------
item("duskwood_pick", "5", "", "Duskwood Pickaxe", "Dämmerholzspitzhacke", ("pick", "#7a5f86", "#8a6440"),
     recipe=grid("AAA|.B.|.B.", A="duskwood_planks", B="stick"), durability_amount="48", stackable_max="1")
item("rubble_pick", "5", "", "Rubble Pickaxe", "Bruchsteinspitzhacke", ("pick", "#868686", "#8a6440"),
     recipe=grid("AAA|.B.|.B.", A="rubble", B="stick"), durability_amount="110", stackable_max="1")
item("coldiron_pick", "5", "", "Coldiron Pickaxe", "Kalteisenspitzhacke", ("pick", "#8aa0b4", "#8a6440"),
     recipe=grid("AAA|.B.|.B.", A="coldiron_ingot", B="stick"), durability_amount="240", stackable_max="1",
     wiki=True)
item("emberite_pick", "5", "", "Emberite Pickaxe", "Glutitspitzhacke", ("pick", "#e0622a", "#8a6440"),
     recipe=grid("AAA|.B.|.B.", A="emberite_ingot", B="stick"), durability_amount="380", stackable_max="1",
     desc=("Mines faster than coldiron and never grows cold in the hand.\nSmelts nothing by itself, whatever "
           "the stories say.",
           "Baut schneller ab als Kalteisen und wird in der Hand nie kalt.\nSchmilzt von selbst nichts, was "
           "auch immer die Geschichten erzählen."))
item("brightsteel_pick", "5", "", "Brightsteel Pickaxe", "Hellstahlspitzhacke", ("pick", "#e8f4ff", "#8a6440"),
     recipe=grid("AAA|.B.|.B.", A="brightsteel_ingot", B="stick"), durability_amount="1200", stackable_max="1")
item("duskwood_axe", "5", "", "Duskwood Hatchet", "Dämmerholzbeil", ("axe", "#7a5f86", "#8a6440"),
     recipe=grid("AA.|AB.|.B.", A="duskwood_planks", B="stick"), durability_amount="48", stackable_max="1")
item("coldiron_axe", "5", "", "Coldiron Hatchet", "Kalteisenbeil", ("axe", "#8aa0b4", "#8a6440"),
     recipe=grid("AA.|AB.|.B.", A="coldiron_ingot", B="stick"), durability_amount="240", stackable_max="1")
item("brightsteel_axe", "5", "", "Brightsteel Hatchet", "Hellstahlbeil", ("axe", "#e8f4ff", "#8a6440"),
     recipe=grid("AA.|AB.|.B.", A="brightsteel_ingot", B="stick"), durability_amount="1200", stackable_max="1")
item("coldiron_spade", "5", "", "Coldiron Spade", "Kalteisenspaten", ("spade", "#8aa0b4", "#8a6440"),
     recipe=grid("A|B|B", A="coldiron_ingot", B="stick"), durability_amount="240", stackable_max="1")
item("brightsteel_spade", "5", "", "Brightsteel Spade", "Hellstahlspaten", ("spade", "#e8f4ff", "#8a6440"),
     recipe=grid("A|B|B", A="brightsteel_ingot", B="stick"), durability_amount="1200", stackable_max="1")
item("coldiron_hoe", "5", "", "Coldiron Hoe", "Kalteisenhacke", ("hoe", "#8aa0b4", "#8a6440"),
     recipe=grid("AA|.B|.B", A="coldiron_ingot", B="stick"), durability_amount="240", stackable_max="1")
item("shears", "5", "", "Fleece Shears", "Schafschere", ("shears", "#8aa0b4", "#5a6a7a"),
     recipe=grid(".A|A.", A="coldiron_ingot"), durability_amount="220", stackable_max="1")
item("tinderbox", "5", "", "Tinderbox", "Zunderdose", ("tinder", "#8aa0b4", "#ff8a2a"),
     recipe=grid("A.|.B", A="coldiron_ingot", B="coalspar"), durability_amount="64", number_of_uses="64",
     stackable_max="1")
item("fishing_rod", "5", "", "Willow Fishing Rod", "Weidenangel", ("rod", "#8a6440", "#e8e8e8"),
     recipe=grid("..A|.AB|A.B", A="stick", B="spider_silk"), durability_amount="65", stackable_max="1")
item("wayfinder", "5", "", "Wayfinder", "Wegfinder", ("compass", "#8aa0b4", "#ff4a4a"),
     recipe=grid(".A.|ABA|.A.", A="coldiron_ingot", B="glowdust"), stackable_max="64",
     desc=("Its needle points to the place where you first woke.\nUseless underground.",
           "Seine Nadel zeigt zu dem Ort, an dem du zuerst erwacht bist.\nUnter Tage nutzlos."))
item("pail", "5", "", "Coldiron Pail", "Kalteiseneimer", ("bucket", "#8aa0b4", "#5a6a7a"),
     recipe=grid("A.A|.A.", A="coldiron_ingot"), stackable_max="16")
item("water_pail", "5", "+1", "Pail of Water", "Eimer mit Wasser", ("bucket", "#8aa0b4", "#3a7ad8"),
     stackable_max="1")
item("glass_flask", "5", "", "Glass Flask", "Glasflakon", ("flask", "#bfe8ff", "#ffffff"),
     recipe=grid("A.A|.A.", makes=3, A="glimmer_glass"), stackable_max="64")

# --- weapons ---------------------------------------------------------------------------------------
item("duskwood_sword", "6", "", "Duskwood Sword", "Dämmerholzschwert", ("sword", "#7a5f86", "#8a6440"),
     recipe=grid("A|A|B", A="duskwood_planks", B="stick"), attack_strength="2", durability_amount="48",
     stackable_max="1")
item("rubble_sword", "6", "", "Rubble Sword", "Bruchsteinschwert", ("sword", "#868686", "#8a6440"),
     recipe=grid("A|A|B", A="rubble", B="stick"), attack_strength="2.5", durability_amount="110",
     stackable_max="1")
item("coldiron_sword", "6", "", "Coldiron Sword", "Kalteisenschwert", ("sword", "#8aa0b4", "#8a6440"),
     recipe=grid("A|A|B", A="coldiron_ingot", B="stick"), attack_strength="3", durability_amount="240",
     stackable_max="1", wiki=True)
item("emberite_sword", "6", "", "Emberite Sword", "Glutitschwert", ("sword", "#e0622a", "#8a6440"),
     recipe=grid("A|A|B", A="emberite_ingot", B="stick"), attack_strength="3.5", durability_amount="380",
     stackable_max="1")
item("brightsteel_sword", "6", "", "Brightsteel Sword", "Hellstahlschwert", ("sword", "#e8f4ff", "#8a6440"),
     recipe=grid("A|A|B", A="brightsteel_ingot", B="stick"), attack_strength="4.5", durability_amount="1200",
     stackable_max="1")
item("longbow", "6", "", "Paleash Longbow", "Bleicheschen-Langbogen", ("bow", "#e8dcc0", "#e8e8e8"),
     recipe=grid(".AB|A.B|.AB", A="stick", B="spider_silk"), attack_strength="4.5", durability_amount="320",
     stackable_max="1")
item("arrow", "6", "", "Fletched Arrow", "Gefiederter Pfeil", ("arrow", "#8a6440", "#f0f0f0"),
     recipe=grid("A|B|C", makes=4, A="shingle", B="stick", C="gull_feather"), stackable_max="64")
item("ember_arrow", "6", "+1", "Ember Arrow", "Glutpfeil", ("arrow", "#8a6440", "#ff6a2a"),
     recipe=grid("AAA|ABA|AAA", makes=8, A="arrow", B="emberite_nugget"), attack_strength="1.5",
     stackable_max="64")
item("buckler", "6", "", "Round Buckler", "Rundschild", ("shield", "#b0683a", "#8aa0b4"),
     recipe=grid("ABA|AAA|.A.", A="emberoak_planks", B="coldiron_ingot"), durability_amount="336",
     stackable_max="1")
item("sling", "6", "", "Leather Sling", "Lederschleuder", ("sling", "#8a5a30", "#5a3a1a"),
     recipe=grid("A.A|.B.", A="spider_silk", B="tanned_hide"), attack_strength="1", stackable_max="1")

# --- armour ----------------------------------------------------------------------------------------
for metal, en, de, colour, rating in (
        ("hide", "Hide", "Fell", "#8a5a30", ("1", "3", "2", "1")),
        ("coldiron", "Coldiron", "Kalteisen", "#8aa0b4", ("2", "6", "5", "2")),
        ("brightsteel", "Brightsteel", "Hellstahl", "#e8f4ff", ("3", "8", "6", "3"))):
    material = "tanned_hide" if metal == "hide" else metal + "_ingot"
    item(metal + "_helm", "7", "", en + " Helm", de + "helm",
         ("helmet", colour, "#303030"), recipe=grid("AAA|A.A", A=material), armor_rating=rating[0],
         stackable_max="1")
    item(metal + "_cuirass", "7", "", en + " Cuirass", de + "harnisch", ("chest", colour, "#303030"),
         recipe=grid("A.A|AAA|AAA", A=material), armor_rating=rating[1], stackable_max="1")
    item(metal + "_greaves", "7", "", en + " Greaves", de + "beinschienen", ("legs", colour, "#303030"),
         recipe=grid("AAA|A.A|A.A", A=material), armor_rating=rating[2], stackable_max="1")
    item(metal + "_boots", "7", "", en + " Boots", de + "stiefel", ("boots", colour, "#303030"),
         recipe=grid("A.A|A.A", A=material), armor_rating=rating[3], stackable_max="1")
item("moonsilver_circlet", "7", "", "Moonsilver Circlet", "Mondsilberreif", ("circlet", "#cfd8ea", "#3f7fe0"),
     recipe=grid("ABA|A.A", A="moonsilver_ingot", B="azurine_cut"), armor_rating="1.5", stackable_max="1",
     desc=("Worn by the archivists of Stoneholm. It keeps the mind clear in the deep halls.",
           "Getragen von den Archivaren von Steinholm. Er hält den Geist klar in den tiefen Hallen."))
item("emberite_cuirass", "7", "", "Emberite Cuirass", "Glutitharnisch", ("chest", "#e0622a", "#303030"),
     recipe=grid("A.A|AAA|AAA", A="emberite_ingot"), armor_rating="7.5", stackable_max="1")

# --- food ------------------------------------------------------------------------------------------
item("barleycake", "8", "", "Barleycake", "Gerstenfladen", ("bread", "#d8a85a", "#a8743a"),
     recipe=grid("AAA", A="barley"), healing_value="2.5", stackable_max="64")
item("sunapple", "8", "", "Sunapple", "Sonnenapfel", ("fruit", "#ffb02a", "#4fae4a"), healing_value="2",
     stackable_max="64")
item("honeyed_sunapple", "8", "+1", "Honeyed Sunapple", "Honigsonnenapfel", ("fruit", "#ffd060", "#c88a20"),
     recipe=grid("AAA|ABA|AAA", A="honeycomb", B="sunapple"), healing_value="4", health_value="2",
     stackable_max="64")
item("raw_venison", "8", "", "Raw Venison", "Rohes Wildbret", ("meat", "#d0605a", "#f0c0b0"), healing_value="1.5",
     stackable_max="64")
item("roast_venison", "8", "", "Roast Venison", "Wildbraten", ("meat", "#9a5a30", "#d8a070"),
     recipe=furnace("raw_venison"), healing_value="4", stackable_max="64")
item("raw_crab", "8", "", "Raw Crabmeat", "Rohes Krabbenfleisch", ("meat", "#f08a6a", "#fff0e8"), healing_value="1",
     stackable_max="64")
item("steamed_crab", "8", "", "Steamed Crab", "Gedämpfte Krabbe", ("meat", "#e0502a", "#ffd0b0"),
     recipe=furnace("raw_crab"), healing_value="3", stackable_max="64")
item("mushroom_stew", "8", "", "Cavecap Stew", "Höhlenpilzeintopf", ("stew", "#9a6a40", "#c8a070"),
     recipe=grid("A|B|C", A="cavecap", B="glowcap", C="bowl"), healing_value="3", stackable_max="1")
item("root_soup", "8", "", "Root Soup", "Wurzelsuppe", ("stew", "#9a6a40", "#e0a040"),
     recipe=grid("AB|C.", A="emberroot", B="barley", C="bowl"), healing_value="3.5", stackable_max="1")
item("berry_pie", "8", "", "Thornberry Pie", "Dornbeerenkuchen", ("pie", "#d8a85a", "#8a2a5a"),
     recipe=grid("AB|C.", A="thornberry", B="honeycomb", C="barley"), healing_value="4", stackable_max="64")
item("thornberry", "8", "", "Thornberry", "Dornbeere", ("berry", "#8a2a5a", "#4fae4a"), healing_value="1",
     stackable_max="64")
item("honeycomb", "8", "", "Honeycomb", "Honigwabe", ("comb", "#ffc040", "#c88a20"), healing_value="1",
     stackable_max="64")
item("salted_fish", "8", "", "Salted Fish", "Salzfisch", ("fish", "#9ab0c0", "#f2f0ea"),
     recipe=grid("AB", A="silverfin", B="saltcrust"), healing_value="3", stackable_max="64")
item("silverfin", "8", "", "Silverfin", "Silberflosse", ("fish", "#b8c8d8", "#6a8aa0"), healing_value="1",
     stackable_max="64")
item("cheese_wheel", "8", "", "Goat Cheese Wheel", "Ziegenkäselaib", ("cheese", "#f0d870", "#d8b040"),
     healing_value="2.5", stackable_max="64")
item("traveller_ration", "8", "", "Traveller's Ration", "Reiseproviant", ("ration", "#b08050", "#e8d8b0"),
     recipe=grid("ABC", A="salted_fish", B="barleycake", C="cheese_wheel"), healing_value="10",
     stackable_max="16",
     desc=("Everything a wanderer needs for a day in the hills, wrapped in cloth.",
           "Alles, was ein Wanderer für einen Tag in den Hügeln braucht, in Tuch gewickelt."))
item("feast_platter", "8", "", "Feast Platter", "Festtafel", ("ration", "#d8a85a", "#9a5a30"),
     recipe=grid("AAA|BCB|DDD", A="roast_venison", B="berry_pie", C="cheese_wheel", D="bowl"),
     healing_value="24", stackable_max="1")

# --- mechanisms ------------------------------------------------------------------------------------
item("sparkwire", "9", "", "Sparkwire", "Funkendraht", ("wire", "#ff4a3a", "#ffb0a0"),
     recipe=grid("AAA", makes=6, A="emberite_nugget"), stackable_max="64")
item("lever", "9", "", "Pull Lever", "Zughebel", ("lever", "#8a6440", "#868686"),
     recipe=grid("A|B", A="stick", B="rubble"), stackable_max="64")
item("pressure_plate", "9", "", "Pressure Plate", "Druckplatte", ("slab", "#8d8d8d", "#6a6a6a"),
     recipe=grid("AA", A="greystone"), stackable_max="64")
item("cog", "9", "", "Brass Cog", "Messingzahnrad", ("gear", "#c48a3a", "#7a5020"),
     recipe=grid(".A.|ABA|.A.", makes=2, A="emberite_nugget", B="coldiron_ingot"), stackable_max="64")
item("piston", "9", "", "Steam Piston", "Dampfkolben", ("piston", "#b0683a", "#868686"),
     recipe=grid("AAA|BCB|BDB", A="emberoak_planks", B="rubble", C="coldiron_ingot", D="sparkwire"),
     stackable_max="64")
item("glowlamp", "9", "", "Glow Lamp", "Leuchtlampe", ("lamp", "#ffe26a", "#8a6440"),
     recipe=grid(".A.|ABA|.A.", A="sparkwire", B="glowquartz"), stackable_max="64")
item("clockwork_door", "9", "", "Clockwork Gate", "Uhrwerktor", ("door", "#8aa0b4", "#c48a3a"),
     recipe=grid("AA|BB|AA", A="coldiron_ingot", B="cog"), stackable_max="16")
item("chime", "9", "", "Sparkwire Chime", "Funkenglocke", ("bell", "#ffd36a", "#c48a3a"),
     recipe=grid(".A.|BCB", A="sparkwire", B="moonsilver_ingot", C="cog"), stackable_max="64")
item("tripwire", "9", "", "Trip Line", "Stolperleine", ("wire", "#e8e8e8", "#8a6440"),
     recipe=grid("A.A|.B.", makes=2, A="stick", B="spider_silk"), stackable_max="64")
item("sparkwire_relay", "9", "+1", "Sparkwire Relay", "Funkenrelais", ("wire", "#ff4a3a", "#c48a3a"),
     recipe=grid("ABA", A="sparkwire", B="cog"), stackable_max="64")

# --- decoration ------------------------------------------------------------------------------------
for n, (en, de, colour) in enumerate((("White", "Weißer", "#f0f0ea"), ("Crimson", "Karminroter", "#c02a3a"),
                                      ("Saffron", "Safrangelber", "#f0b02a"), ("Moss", "Moosgrüner", "#4a8a3a"),
                                      ("Indigo", "Indigoblauer", "#3a3a9a"), ("Dusk", "Dämmervioletter", "#7a4a9a"),
                                      ("Coal", "Kohlschwarzer", "#2a2a2a"))):
    item("felt_" + en.lower(), "10", "" if n == 0 else "+%d" % n, en + " Felt", de + " Filz",
         ("felt", colour, "#000000"),
         recipe=grid("AA|AA", A="fleece") if n == 0 else grid("AB", A="felt_white", B="dye_" + en.lower()),
         stackable_max="64")
for n, (en, de, colour) in enumerate((("Crimson", "Karmin", "#c02a3a"), ("Saffron", "Safran", "#f0b02a"),
                                      ("Moss", "Moos", "#4a8a3a"), ("Indigo", "Indigo", "#3a3a9a"),
                                      ("Dusk", "Dämmer", "#7a4a9a"), ("Coal", "Kohle", "#2a2a2a"))):
    item("dye_" + en.lower(), "10", "" if n == 0 else "+%d" % n, en + " Dye", de + "farbstoff",
         ("dye", colour, "#ffffff"), stackable_max="64")
item("lantern", "10", "", "Glow Lantern", "Leuchtlaterne", ("lantern", "#ffd36a", "#5a4a3a"),
     recipe=grid("AAA|ABA|AAA", A="coldiron_nail", B="glowdust"), stackable_max="64")
item("torch", "10", "", "Pitch Torch", "Pechfackel", ("torch", "#ff9a2a", "#8a6440"),
     recipe=grid("A|B", makes=4, A="coalspar", B="stick"), stackable_max="64")
item("rug", "10", "", "Woven Rug", "Webteppich", ("rug", "#c02a3a", "#f0b02a"),
     recipe=grid("AB", makes=3, A="felt_crimson", B="felt_saffron"), stackable_max="64")
item("banner", "10", "", "Hall Banner", "Hallenbanner", ("banner", "#3a3a9a", "#ffd36a"),
     recipe=grid("AAA|AAA|.B.", A="felt_indigo", B="stick"), stackable_max="16")
item("flowerpot", "10", "", "Clay Flowerpot", "Tonblumentopf", ("pot", "#a65a4a", "#4fae4a"),
     recipe=grid("A.A|.A.", A="fired_tile"), stackable_max="64")
item("painting", "10", "", "Landscape Painting", "Landschaftsgemälde", ("painting", "#6fa33c", "#8a6440"),
     recipe=grid("AAA|ABA|AAA", A="stick", B="felt_white"), stackable_max="64")
item("bed", "10", "", "Straw Bed", "Strohbett", ("bed", "#c02a3a", "#e8dcc0"),
     recipe=grid("AAA|BBB", A="felt_crimson", B="paleash_planks"), stackable_max="1")
item("bookshelf", "10", "", "Archive Shelf", "Archivregal", ("shelf", "#b0683a", "#3a3a9a"),
     recipe=grid("AAA|BBB|AAA", A="emberoak_planks", B="lore_tome"), stackable_max="64")
item("lore_tome", "10", "", "Lore Tome", "Kundebuch", ("book", "#7a3a2a", "#f0e8d0"),
     recipe=grid("AA.|AB.", A="parchment", B="tanned_hide"), stackable_max="64")
item("parchment", "10", "", "Parchment", "Pergament", ("paper", "#f0e8d0", "#c8b898"),
     recipe=grid("AAA", makes=3, A="reed"), stackable_max="64")
item("glass_orb", "10", "", "Relic of Update 1.9", "Relikt von Update 1.9", ("orb", "#bfe8ff", "#7a4a9a"),
     stackable_max="1",
     desc=("A keepsake handed out when the halls first opened to visitors.",
           "Ein Andenken, das bei der ersten Öffnung der Hallen für Besucher verteilt wurde."))

# --- transport -------------------------------------------------------------------------------------
item("rail", "11", "", "Coldiron Rail", "Kalteisenschiene", ("rail", "#8aa0b4", "#8a6440"),
     recipe=grid("A.A|ABA|A.A", makes=16, A="coldiron_ingot", B="stick"), stackable_max="64")
item("spark_rail", "11", "+1", "Spark Rail", "Funkenschiene", ("rail", "#e0622a", "#ff4a3a"),
     recipe=grid("A.A|ABA|ACA", makes=6, A="emberite_ingot", B="stick", C="sparkwire"), stackable_max="64")
item("minecart", "11", "", "Ore Cart", "Erzlore", ("cart", "#8aa0b4", "#5a5f66"),
     recipe=grid("A.A|AAA", A="coldiron_ingot"), stackable_max="1")
item("chest_cart", "11", "+1", "Cart with Chest", "Lore mit Truhe", ("cart", "#8aa0b4", "#a0703a"),
     recipe=grid("A|B", A="chest", B="minecart"), stackable_max="1")
item("rowboat", "11", "", "Paleash Rowboat", "Bleicheschen-Ruderboot", ("boat", "#e8dcc0", "#a08868"),
     recipe=grid("A.A|AAA", A="paleash_planks"), stackable_max="1")
item("saddle", "11", "", "Riding Saddle", "Reitsattel", ("saddle", "#8a5a30", "#c48a3a"),
     recipe=grid("AAA|A.A|B.B", A="tanned_hide", B="coldiron_nail"), stackable_max="1")
item("glider", "11", "", "Stormkite Glider", "Sturmdrachen-Gleiter", ("glider", "#e8e8f0", "#6a8aa0"),
     recipe=grid("AAA|BCB|B.B", A="stormkite_membrane", B="stick", C="spider_silk"), durability_amount="432",
     stackable_max="1")

# --- plants and farming ----------------------------------------------------------------------------
item("barley", "12", "", "Barley", "Gerste", ("grain", "#e0c060", "#b89a40"), stackable_max="64")
item("barley_seeds", "12", "", "Barley Seeds", "Gerstensaat", ("seeds", "#c8a860", "#8a7040"),
     recipe=grid("A", makes=2, A="barley"), stackable_max="64")
item("emberroot", "12", "", "Emberroot", "Glutwurzel", ("root", "#e0602a", "#4fae4a"), healing_value="1",
     stackable_max="64")
item("cavecap", "12", "", "Cavecap", "Höhlenpilz", ("mushroom", "#9a6a40", "#e8d8c0"), stackable_max="64")
item("glowcap", "12", "", "Glowcap", "Leuchtpilz", ("mushroom", "#5ae0c0", "#e8fff8"), stackable_max="64")
item("reed", "12", "", "River Reed", "Flussschilf", ("reed", "#8ab04a", "#c8d880"), stackable_max="64")
item("duskwood_sapling", "12", "", "Duskwood Sapling", "Dämmerholzsetzling", ("sapling", "#7a4a9a", "#4a3a4e"),
     stackable_max="64")
item("emberoak_sapling", "12", "+1", "Emberoak Sapling", "Glutheichensetzling", ("sapling", "#e0602a", "#6a3a22"),
     stackable_max="64")
item("paleash_sapling", "12", "+2", "Paleash Sapling", "Bleicheschensetzling", ("sapling", "#c8e0a0", "#d8d0c0"),
     stackable_max="64")
item("bluebell", "12", "", "Frost Bluebell", "Frostglöckchen", ("flower", "#6a8aff", "#4fae4a"), stackable_max="64")
item("sunpetal", "12", "+1", "Sunpetal", "Sonnenblatt", ("flower", "#ffb02a", "#4fae4a"), stackable_max="64")
item("nightshade", "12", "+2", "Nightshade Bloom", "Nachtschattenblüte", ("flower", "#7a4a9a", "#2a6a3a"),
     stackable_max="64")
item("thornvine", "12", "", "Thornvine", "Dornranke", ("vine", "#3a8a3a", "#8a2a5a"), stackable_max="64")
item("bonemeal", "12", "", "Bone Meal", "Knochenmehl", ("dust", "#f0ece0", "#c8c0b0"),
     recipe=grid("A", makes=3, A="bone"), stackable_max="64")
item("hay_bale", "12", "", "Hay Bale", "Heuballen", ("hay", "#e0c060", "#b89a40"),
     recipe=grid("AAA|AAA|AAA", A="barley"), stackable_max="64")
item("fleece", "12", "", "Fleece", "Vlies", ("fleece", "#f0f0ea", "#d8d8d0"), stackable_max="64")

# --- creature loot ---------------------------------------------------------------------------------
item("bone", "13", "", "Rattling Bone", "Klapperknochen", ("bone", "#ece4d2", "#b8ad96"), stackable_max="64")
item("spider_silk", "13", "", "Widow Silk", "Witwenseide", ("string", "#f0f0f0", "#c8c8d0"), stackable_max="64")
item("gull_feather", "13", "", "Gull Feather", "Möwenfeder", ("feather", "#f4f4f4", "#9aa8b4"), stackable_max="64")
item("raw_hide", "13", "", "Raw Hide", "Rohhaut", ("hide", "#a0704a", "#7a5032"), stackable_max="64")
item("tanned_hide", "13", "", "Tanned Hide", "Gegerbtes Leder", ("hide", "#8a5a30", "#5a3a1a"),
     recipe=furnace("raw_hide"), stackable_max="64")
item("ooze_gel", "13", "", "Gloom Gel", "Düstergel", ("blob", "#5ac07a", "#c8ffd8"), stackable_max="64")
item("bat_wing", "13", "", "Cinder Wing", "Zunderflügel", ("wing", "#5a3a3a", "#ff6a2a"), stackable_max="64")
item("wraith_essence", "13", "", "Wraith Essence", "Geisteressenz", ("wisp", "#c8d0ff", "#7a8aff"),
     stackable_max="64")
item("shell_fragment", "13", "", "Reefback Shell", "Riffpanzerschale", ("shell", "#3a8a7a", "#a8e0d0"),
     stackable_max="64")
item("stormkite_membrane", "13", "", "Stormkite Membrane", "Sturmdrachenhaut", ("wing", "#e8e8f0", "#6a8aa0"),
     stackable_max="64")
item("antler", "13", "", "Mossback Antler", "Moosrückengeweih", ("antler", "#d8c8a0", "#7a9a4a"),
     stackable_max="64")
item("crab_claw", "13", "", "Tidecrab Claw", "Gezeitenkrabbenschere", ("claw", "#e0502a", "#ffd0b0"),
     stackable_max="64")
item("warden_key", "13", "0", "Grave Warden's Key", "Schlüssel des Gruftwächters", ("key", "#c8a040", "#5a4a2a"),
     stackable_max="1",
     desc=("Dropped by the Grave Warden. It opens no door that anyone has found yet.",
           "Vom Gruftwächter fallen gelassen. Er öffnet keine Tür, die bisher jemand gefunden hat."))
item("glow_eye", "13", "", "Crawler Eye", "Kriecherauge", ("eye", "#e8ffb0", "#3a6a2a"), stackable_max="64")
item("heron_plume", "13", "+1", "Heron Plume", "Reiherfeder", ("feather", "#c8d0d8", "#5a6a7a"),
     stackable_max="64")

# --- workshops -------------------------------------------------------------------------------------
item("joiners_bench", "14", "", "Joiner's Bench", "Hobelbank", ("bench", "#b0683a", "#5e4128"),
     recipe=grid("AA|AA", A="emberoak_planks"), stackable_max="64", wiki=True)
item("furnace", "14", "", "Hearth Furnace", "Herdofen", ("furnace", "#8a8580", "#ff8a2a"),
     recipe=grid("AAA|A.A|AAA", A="rubble"), item_id=FURNACE_ID, stackable_max="64", wiki=True,
     desc=("Smelts ores into ingots and cooks raw food.\nPut the item in the top slot and fuel such as "
           "<b>Coalspar</b> or <b>Charwood Lump</b> below the fire.",
           "Schmilzt Erze zu Barren und gart rohe Nahrung.\nLege den Gegenstand oben hinein und Brennstoff wie "
           "<b>Kohlenspat</b> oder <b>Kohlholz</b> unter das Feuer."))
item("brewing_stand", "14", "", "Copper Brewing Stand", "Kupfer-Braustand", ("brewstand", "#c48a3a", "#d04aa0"),
     recipe=grid(".A.|BBB", A="emberite_ingot", B="rubble"), item_id=BREWING_STAND_ID, stackable_max="64",
     wiki=True,
     desc=("Brews potions from a base draught and one ingredient.\nEvery potion starts as Spring Water in a "
           "Glass Flask.",
           "Braut Tränke aus einem Grundtrank und einer Zutat.\nJeder Trank beginnt als Quellwasser in einem "
           "Glasflakon."))
item("anvil", "14", "", "Smith's Anvil", "Schmiedeamboss", ("anvil", "#5a5f66", "#8aa0b4"),
     recipe=grid("AAA|.B.|BBB", A="coldiron_ingot", B="coldiron_nail"), stackable_max="64")
item("loom", "14", "", "Weaver's Loom", "Webstuhl", ("loom", "#b0683a", "#f0f0ea"),
     recipe=grid("AA|BB", A="spider_silk", B="paleash_planks"), stackable_max="64")
item("scribe_desk", "14", "", "Scribe's Desk", "Schreibpult", ("desk", "#7a5f86", "#f0e8d0"),
     recipe=grid(".A.|BCB|BBB", A="lore_tome", B="duskwood_planks", C="azurine_cut"), stackable_max="64")

# --- festival items (not yet released: data value unknown) -----------------------------------------
item("lantern_kite", "15", "?", "Lantern Kite", "Laternendrachen", ("glider", "#ffd36a", "#d84a6a"),
     stackable_max="16")
item("festival_cake", "15", "?", "Midwinter Cake", "Mittwinterkuchen", ("pie", "#f0f0ea", "#d84a6a"),
     healing_value="7", stackable_max="1")
item("star_garland", "15", "?", "Star Garland", "Sternengirlande", ("garland", "#2fb060", "#ffd36a"),
     stackable_max="64")

# --- potions ---------------------------------------------------------------------------------------
item("spring_water", "18", "", "Flask of Spring Water", "Flakon mit Quellwasser", ("potion", "#3a9aff", "#e8f4ff"),
     recipe=grid("A|B", A="water_pail", B="glass_flask"), stackable_max="1")
item("murky_draught", "18", "", "Murky Draught", "Trüber Trank", ("potion", "#6a7a5a", "#c8d0b8"),
     recipe=brew("glowcap", "spring_water"), stackable_max="1")
item("thin_draught", "18", "+1", "Thin Draught", "Dünner Trank", ("potion", "#8ab0c8", "#e8f4ff"),
     recipe=brew("thornberry", "spring_water"), stackable_max="1")
item("potion_quickstep", "18", "", "Potion of Quickstep", "Trank des Eilschritts", ("potion", "#6ac8ff", "#ffffff"),
     recipe=brew("sunpetal", "murky_draught"), stackable_max="1", health_value="0",
     others=[brew("gull_feather", "murky_draught")],
     desc=("You run like the wind for three minutes.\nBrewed with a Sunpetal or a Gull Feather.",
           "Du läufst drei Minuten lang wie der Wind.\nGebraut mit einem Sonnenblatt oder einer Möwenfeder."))
item("potion_quickstep_long", "18", "+1", "Potion of Quickstep (long)", "Trank des Eilschritts (lang)",
     ("potion", "#4aa8ef", "#ffffff"), recipe=brew("glowdust", "potion_quickstep"), stackable_max="1")
item("potion_stoneskin", "18", "", "Potion of Stoneskin", "Trank der Steinhaut", ("potion", "#8d8d8d", "#e0e0e0"),
     recipe=brew("shell_fragment", "murky_draught"), armor_rating="2", stackable_max="1",
     others=[brew("antler", "murky_draught"), brew("rubble", "thin_draught")])
item("potion_emberheart", "18", "", "Potion of Emberheart", "Trank des Glutherzens", ("potion", "#e0402a", "#ffd0a0"),
     recipe=brew("emberroot", "murky_draught"), health_value="4", stackable_max="1",
     desc=("Warms the body from within and mends wounds.\nOne of the first potions every apprentice learns.",
           "Wärmt den Körper von innen und heilt Wunden.\nEiner der ersten Tränke, die jeder Lehrling lernt."))
item("potion_owlsight", "18", "", "Potion of Owlsight", "Trank des Eulenblicks", ("potion", "#7a4a9a", "#f0d8ff"),
     recipe=brew("glow_eye", "murky_draught"), stackable_max="1", others=[brew("nightshade", "thin_draught")])
item("potion_tidebreath", "18", "", "Potion of Tidebreath", "Trank des Gezeitenatems", ("potion", "#2a8aa0", "#c8f0ff"),
     recipe=brew("crab_claw", "murky_draught"), stackable_max="1")
item("potion_mending", "18", "", "Potion of Mending Mist", "Trank des Heilnebels", ("potion", "#ff6aa0", "#ffe0f0"),
     recipe=brew("honeycomb", "potion_emberheart"), health_value="2.5", stackable_max="1",
     others=[brew("thornberry", "potion_emberheart"), brew("bluebell", "potion_emberheart")])
item("potion_shadowveil", "18", "", "Potion of Shadowveil", "Trank des Schattenschleiers",
     ("potion", "#3a2a4a", "#a890c0"), recipe=brew("wraith_essence", "potion_owlsight"), stackable_max="1")
item("potion_giant", "18", "", "Potion of Giant's Vigour", "Trank der Riesenkraft", ("potion", "#c06a2a", "#ffe0b0"),
     recipe=brew("antler", "potion_emberheart"), attack_strength="1.5", stackable_max="1")
item("potion_featherfall", "18", "", "Potion of Gentle Descent", "Trank des sanften Falls",
     ("potion", "#e8e8f0", "#ffffff"), recipe=brew("heron_plume", "thin_draught"), stackable_max="1")
item("potion_frost", "18", "", "Potion of Frostward", "Trank des Frostschutzes", ("potion", "#8fd0c0", "#ffffff"),
     recipe=brew("frostmoss", "thin_draught"), stackable_max="1", others=[brew("bluebell", "thin_draught")])
item("potion_dud", "18", "0", "Spoiled Potion", "Verdorbener Trank", ("potion", "#6a5a3a", "#a89a70"),
     recipe=brew("ooze_gel", "spring_water"), stackable_max="1")

# --- elixirs ---------------------------------------------------------------------------------------
item("blastpowder", "19", "", "Blastpowder", "Sprengpulver", ("dust", "#5a5a5a", "#ff6a2a"),
     recipe=grid("AB", A="coalspar", B="emberite_nugget"), stackable_max="64")
item("elixir_quickstep", "19", "", "Thrown Elixir of Quickstep", "Wurfelixier des Eilschritts",
     ("flask", "#6ac8ff", "#ffffff"), recipe=brew("blastpowder", "potion_quickstep"), stackable_max="1")
item("elixir_emberheart", "19", "", "Thrown Elixir of Emberheart", "Wurfelixier des Glutherzens",
     ("flask", "#e0402a", "#ffd0a0"), recipe=brew("blastpowder", "potion_emberheart"), health_value="3",
     stackable_max="1")
item("elixir_stoneskin", "19", "", "Thrown Elixir of Stoneskin", "Wurfelixier der Steinhaut",
     ("flask", "#8d8d8d", "#e0e0e0"), recipe=brew("blastpowder", "potion_stoneskin"), armor_rating="1.5",
     stackable_max="1")
item("elixir_shadowveil", "19", "", "Thrown Elixir of Shadowveil", "Wurfelixier des Schattenschleiers",
     ("flask", "#3a2a4a", "#a890c0"), recipe=brew("blastpowder", "potion_shadowveil"), stackable_max="1",
     others=[brew("bat_wing", "potion_shadowveil")])
item("elixir_mending", "19", "", "Thrown Elixir of Mending Mist", "Wurfelixier des Heilnebels",
     ("flask", "#ff6aa0", "#ffe0f0"), recipe=brew("blastpowder", "potion_mending"), health_value="2",
     stackable_max="1")
item("elixir_venom", "19", "", "Thrown Elixir of Widow's Bite", "Wurfelixier des Witwenbisses",
     ("flask", "#4a8a3a", "#c8f0a0"), recipe=brew("spider_silk", "murky_draught"), damage_easy="1.5",
     damage_medium="3", damage_hard="4.5", stackable_max="1",
     others=[brew("nightshade", "murky_draught"), brew("ooze_gel", "thin_draught")])

# --- creature types and creatures ------------------------------------------------------------------
mob_type("1", "woodland", "Woodland Beasts", "Waldtiere", ("creature", "#6a9a3a", "#3a2a1a", "ears"))
mob_type("2", "caves", "Cave Dwellers", "Höhlenbewohner", ("creature", "#5a5a6a", "#ff6a2a", "horns"))
mob_type("3", "night", "Night Stalkers", "Nachtgestalten", ("creature", "#3a2a4a", "#c8d0ff", "hood"))
mob_type("4", "shores", "Skies & Shores", "Himmel & Ufer", ("creature", "#3a8aa0", "#ffffff", "wings"))
mob_type("5", "hamlet", "Hamlet Folk", "Dorfvolk", ("creature", "#d8a878", "#3a2a1a", "hat"))

mob("bramblehog", "1", "Bramblehog", "Dornenschwein", ("creature", "#8a5a3a", "#2a1a10", "spikes"),
    ("A round, prickly forager that snuffles through the undergrowth.\nHarmless unless cornered.",
     "Ein rundlicher, stacheliger Sammler, der durchs Unterholz schnüffelt.\nHarmlos, solange man ihn "
     "nicht in die Enge treibt."),
    drops=[drop("raw_hide", low="0", high="2"), drop("thornberry", ("Sometimes", "Manchmal"), "1", "1")],
    health_value="5", damage_easy="0.5", damage_medium="1", damage_hard="1.5")
mob("mossback_deer", "1", "Mossback Deer", "Moosrückenhirsch", ("creature", "#9a7a4a", "#2a1a10", "antlers"),
    ("A shy deer whose back grows a soft carpet of moss.",
     "Ein scheuer Hirsch, auf dessen Rücken ein weicher Moosteppich wächst."),
    drops=[drop("raw_venison", low="1", high="3"), drop("antler", ("Adults only", "Nur ausgewachsene"), "0", "1"),
           drop("frostmoss", ("In winter", "Im Winter"))],
    health_value="5")
mob("thistle_fox", "1", "Thistle Fox", "Distelfuchs", ("creature", "#e07a3a", "#2a1a10", "ears"),
    ("Quick and curious. It steals berries from unguarded chests.",
     "Flink und neugierig. Er stiehlt Beeren aus unbewachten Truhen."),
    drops=[drop("raw_hide", low="1", high="1"), drop("thornberry", ("When fed", "Wenn gefüttert"), "2", "4")],
    health_value="5", damage_easy="1", damage_medium="1", damage_hard="1.5")
mob("barkbeetle", "1", "Barkbeetle", "Borkenkäfer", ("creature", "#4a3a2a", "#ffd36a", "mandibles"),
    ("Chews tunnels through old Duskwood trunks.",
     "Frisst Gänge durch alte Dämmerholzstämme."),
    drops=[drop("duskwood_log", low="0", high="1")],
    health_value="2.5", damage_easy="0.5", damage_medium="0.5", damage_hard="1")
mob("fernhopper", "1", "Fernhopper", "Farnhüpfer", ("creature", "#c8b898", "#2a1a10", "long_ears"),
    ("A long-eared hopper that hides in fern beds.",
     "Ein langohriger Hüpfer, der sich in Farnbeeten versteckt."),
    drops=[drop("raw_hide", low="0", high="1"), drop("emberroot", ("Rarely", "Selten"), "1", "1")],
    health_value="1.5")
mob("glow_crawler", "2", "Glowworm Crawler", "Leuchtwurmkriecher", ("creature", "#6aa04a", "#e8ffb0", "segments"),
    ("Its pale light draws travellers deeper into the caves.",
     "Sein fahles Licht lockt Reisende tiefer in die Höhlen."),
    drops=[drop("glow_eye", low="0", high="1"), drop("glowdust", low="1", high="2")],
    health_value="6", damage_easy="1", damage_medium="1.5", damage_hard="2")
mob("rockjaw", "2", "Rockjaw", "Felskiefer", ("creature", "#7a7a7a", "#ff4a3a", "jaw"),
    ("Looks like a boulder until it bites.\nIts jaw can crack greystone.",
     "Sieht aus wie ein Felsbrocken, bis er zubeißt.\nSein Kiefer kann Graustein knacken."),
    drops=[drop("rubble", low="1", high="3"), drop("emberite_nugget", ("Rarely", "Selten"), "1", "2")],
    health_value="10", damage_easy="2", damage_medium="3", damage_hard="4.5", armor_rating="3")
mob("cinder_bat", "2", "Cinder Bat", "Zunderfledermaus", ("creature", "#5a3a3a", "#ff6a2a", "wings"),
    ("Nests near lava and leaves a trail of sparks.",
     "Nistet nahe der Lava und hinterlässt eine Funkenspur."),
    drops=[drop("bat_wing", low="0", high="1")],
    health_value="3", damage_easy="0.5", damage_medium="1", damage_hard="1")
mob("gloom_ooze", "2", "Gloom Ooze", "Düsterschleim", ("creature", "#5ac07a", "#1a3a2a", "blob"),
    ("Splits into smaller oozes when struck.",
     "Teilt sich in kleinere Schleime, wenn man ihn schlägt."),
    drops=[drop("ooze_gel", ("Small oozes only", "Nur kleine Schleime"), "0", "2")],
    health_value="8", damage_easy="1", damage_medium="2", damage_hard="3")
mob("deepmole", "2", "Deepmole", "Tiefenmaulwurf", ("creature", "#5a4a4a", "#ffd0d0", "snout"),
    ("Digs for coalspar and guards its piles jealously.",
     "Gräbt nach Kohlenspat und bewacht seine Haufen eifersüchtig."),
    drops=[drop("coalspar", low="1", high="4"), drop("raw_hide", low="0", high="1")],
    health_value="4")
mob("hollow_wraith", "3", "Hollow Wraith", "Hohler Geist", ("creature", "#c8d0ff", "#1a1a3a", "hood"),
    ("Drifts through ruined halls at night.\nDaylight scatters it.",
     "Schwebt nachts durch verfallene Hallen.\nTageslicht zerstreut ihn."),
    drops=[drop("wraith_essence", low="0", high="1")],
    health_value="10", damage_easy="1.5", damage_medium="2.5", damage_hard="3.5")
mob("bonerattler", "3", "Bonerattler", "Knochenklapperer", ("creature", "#ece4d2", "#1a1a1a", "skull"),
    ("A clattering heap of bones that shoots crude arrows.",
     "Ein klappernder Knochenhaufen, der grobe Pfeile verschießt."),
    drops=[drop("bone", low="0", high="2"), drop("arrow", low="0", high="2"),
           drop("longbow", ("Rarely, when slain by a player", "Selten, wenn von einem Spieler besiegt"), "1", "1")],
    health_value="10", damage_easy="1", damage_medium="2", damage_hard="2.5")
mob("dusk_widow", "3", "Dusk Widow", "Dämmerwitwe", ("creature", "#3a2a3a", "#ff3a3a", "legs"),
    ("A long-legged spinner that hunts at dusk.",
     "Eine langbeinige Spinnerin, die in der Dämmerung jagt."),
    drops=[drop("spider_silk", low="0", high="2"), drop("glow_eye", ("At night", "Nachts"), "0", "1")],
    health_value="8", damage_easy="1", damage_medium="1.5", damage_hard="2.5")
mob("lantern_thief", "3", "Lantern Thief", "Laternendieb", ("creature", "#4a4a5a", "#ffd36a", "hood"),
    ("Snuffs out torches and vanishes with the light.",
     "Löscht Fackeln und verschwindet mit dem Licht."),
    drops=[drop("torch", low="1", high="3"), drop("lantern", ("Rarely", "Selten"), "1", "1")],
    health_value="6", damage_easy="0.5", damage_medium="1", damage_hard="1.5")
mob("grave_warden", "3", "Grave Warden", "Gruftwächter", ("creature", "#5a5f66", "#7aff9a", "crown"),
    ("The keeper of the lowest crypt.\n<b>Bring friends.</b>",
     "Der Hüter der tiefsten Gruft.\n<b>Bring Freunde mit.</b>"),
    drops=[drop("warden_key", ("Always", "Immer"), "1", "1"), drop("bone", low="4", high="8"),
           drop("brightsteel_ingot", "", "1", "3")],
    health_value="40", damage_easy="3", damage_medium="5", damage_hard="7.5", armor_rating="6")
mob("gullwing", "4", "Gullwing", "Möwenflügler", ("creature", "#f4f4f4", "#ffb02a", "beak"),
    ("Circles the harbours and steals fish from the nets.",
     "Kreist über den Häfen und stiehlt Fische aus den Netzen."),
    drops=[drop("gull_feather", low="0", high="2")],
    health_value="2")
mob("reefback", "4", "Reefback Turtle", "Riffrücken-Schildkröte", ("creature", "#3a8a7a", "#1a2a2a", "shell"),
    ("A slow giant whose shell is covered in coral.",
     "Ein langsamer Riese, dessen Panzer mit Korallen bewachsen ist."),
    drops=[drop("shell_fragment", ("When it grows", "Wenn sie wächst"), "1", "1")],
    health_value="15", armor_rating="4")
mob("stormkite", "4", "Stormkite", "Sturmdrache", ("creature", "#6a8aa0", "#ffffff", "wings"),
    ("Rides the thunderheads and dives at anyone on a high ridge.",
     "Reitet auf Gewitterwolken und stürzt sich auf jeden auf einem hohen Grat."),
    drops=[drop("stormkite_membrane", low="0", high="1"), drop("sparkwire", ("Struck by lightning",
                                                                            "Vom Blitz getroffen"), "1", "2")],
    health_value="10", damage_easy="2", damage_medium="3", damage_hard="4")
mob("tidecrab", "4", "Tidecrab", "Gezeitenkrabbe", ("creature", "#e0502a", "#1a1a1a", "claws"),
    ("Scuttles out of the surf at low tide.",
     "Krabbelt bei Ebbe aus der Brandung."),
    drops=[drop("raw_crab", low="1", high="2"), drop("crab_claw", low="0", high="1")],
    health_value="4", damage_easy="0.5", damage_medium="1", damage_hard="1.5")
mob("marsh_heron", "4", "Marsh Heron", "Sumpfreiher", ("creature", "#c8d0d8", "#ffd36a", "beak"),
    ("Stands still for hours in the reed beds.",
     "Steht stundenlang reglos im Schilf."),
    drops=[drop("heron_plume", low="0", high="1"), drop("silverfin", ("Sometimes", "Manchmal"), "1", "1")],
    health_value="3")
mob("tinker", "5", "Tinker", "Kesselflicker", ("creature", "#d8a878", "#3a2a1a", "goggles"),
    ("Mends pails and trades cogs for emberite.",
     "Flickt Eimer und tauscht Zahnräder gegen Glutit."),
    drops=[], health_value="10")
mob("shepherd", "5", "Shepherd", "Schäferin", ("creature", "#e0b890", "#3a2a1a", "hat"),
    ("Keeps the hill flocks and sells fleece at the market.",
     "Hütet die Herden in den Hügeln und verkauft Vlies auf dem Markt."),
    drops=[drop("fleece", ("When traded with", "Beim Handel"), "1", "3")], health_value="10")
mob("herbalist", "5", "Herbalist", "Kräuterkundige", ("creature", "#c89870", "#2a6a3a", "hood"),
    ("Knows every potion of the realm and shares her recipes for a price.",
     "Kennt jeden Trank des Reiches und verrät ihre Rezepte gegen einen Preis."),
    drops=[drop("murky_draught", ("When traded with", "Beim Handel"), "1", "1"),
           drop("glowcap", ("When traded with", "Beim Handel"))],
    health_value="10")
