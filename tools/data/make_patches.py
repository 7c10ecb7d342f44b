#!/usr/bin/env python3
"""Writes the content patches of the earlier screens and the manifest resources/PatchManifest.plist
that lists them: resources/patch_001.zip for the earlier crafting browser, made from world.py
("Crafting.plist", "Graphic.plist", "Captions.plist", "Definitions.plist" and the pictures they name),
resources/patch_002.zip with the information menu "Info.txt" and its nested guide menu, and
resources/patch_003.zip with the earlier creature browser's "Mobs.plist" (its pictures are the
creatures' small pictures in the data bundles, found by name).

Graphic names are the slugs of world.py. Content added later goes into a new archive appended to
MANIFEST; a shipped archive never changes. The same bytes come out of every run.

The pictures are the item pictures that tools/images/make_reference.py draws into Data_en.bundle, so
that script runs first (tools/generate-resources runs the picture scripts before the data scripts).
"""
import json
import os
import plistlib
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_bundles  # noqa: E402
import world  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "resources")
PICTURES = os.path.join(RESOURCES, "Data_en.bundle")
MANIFEST = ["patch_001.zip", "patch_002.zip", "patch_003.zip"]
# An older wiki address: the earlier pages open "http://" links in the in-app browser.
OLD_WIKI = "http://wiki.stoneholm.example/"
# Fuel of the smelting recipes.
FUEL = "coalspar"
# A graphic name with an entry in "Graphic.plist" but no picture in the patch.
NO_PICTURE = "starfall_rock"
ZIP_TIME = (2012, 6, 1, 12, 0, 0)


def plist(value):
    return plistlib.dumps(value, fmt=plistlib.FMT_XML, sort_keys=True)


def recipe_record(i, first_smelt):
    record = {"Name": i["en"], "Graphic": i["slug"]}
    recipe = i["recipe"]
    if recipe and recipe["kind"] == "grid":
        record["Ingredients"] = ",".join(slot or "0" for slot in recipe["slots"])
        record["QuantityProduced"] = str(recipe["makes"])
    elif recipe and recipe["kind"] == "furnace":
        # One smelting recipe shows its fuel alone: an empty first place.
        source = "0" if first_smelt else recipe["slots"][0]
        record["Ingredients"] = "%s,%s" % (source, FUEL)
        record["Smeltable"] = True
        record["QuantityProduced"] = str(recipe["makes"])
    return record


def crafting(w):
    """Categories holding their recipes; variants of one data value as a list of variants; what
    cannot be made in a nested group."""
    records = []
    first_smelt = True
    for c in world.CATEGORIES:
        members = [i for i in w.items if i["cat"] == c["id"]]
        made, found = [], []
        by_base = {}
        for i in members:
            if i["recipe"] and i["recipe"]["kind"] == "brew":
                continue
            smelt = bool(i["recipe"]) and i["recipe"]["kind"] == "furnace" and first_smelt
            first_smelt = first_smelt and not smelt
            record = recipe_record(i, smelt)
            base = i["data_value"].split("_")[0]
            if "_" in i["data_value"] and base in by_base:
                by_base[base].setdefault("Variants", [dict(by_base[base])]).append(record)
                for key in ("Ingredients", "Smeltable", "QuantityProduced"):
                    by_base[base].pop(key, None)
                continue
            by_base[base] = record
            (made if "Ingredients" in record else found).append(record)
        for record in made + found:
            variants = record.get("Variants")
            if variants and len(variants) > 2:
                record["Description"] = "Comes in %d kinds" % len(variants)
        items = made + [r for r in found if "Variants" in r]
        loose = [r for r in found if "Variants" not in r]
        if len(loose) > 1:
            items.append({"Name": "Found in the World", "Graphic": loose[0]["Graphic"], "Items": loose})
        else:
            items += loose
        if items:
            records.append({"Name": c["en"], "Graphic": "cat_" + c["slug"], "Items": items})
    return records


def graphic_names(records):
    names = []
    for r in records:
        names.append(r["Graphic"])
        for key in ("Items", "Variants"):
            names += graphic_names(r.get(key, []))
        for piece in r.get("Ingredients", "").split(","):
            if piece and piece != "0":
                names.append(piece)
    return names


def mobs():
    """The creature types as groups of creatures, and one group that has no creatures listed yet."""
    groups = []
    for t in world.MOB_TYPES:
        creatures = [{"Name": m["en"], "Image": "mob_%s_thumb.png" % m["slug"]}
                     for m in world.MOBS if m["type"] == t["id"]]
        groups.append({"Title": t["en"], "Items": creatures})
    groups.append({"Title": "Rumoured Creatures"})
    return groups


def write_archive(name, files):
    with zipfile.ZipFile(os.path.join(RESOURCES, name), "w") as archive:
        for entry in sorted(files):
            info = zipfile.ZipInfo(entry, ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, files[entry])


def page(title, img, sections):
    return {"title": title, "img": img, "viewController": "ItemViewControllerOld", "sections": sections}


def section(title="", img="", content=""):
    return {key: value for key, value in (("title", title), ("img", img), ("content", content)) if value}


def info_menus():
    """The "Useful Info" menu and its guides. Pictures are among the app's resources
    (tools/images/make_info.py); "http://" links open the in-app browser, others load in the page."""
    first_night = page("Your First Night", "info_guides.png", [
        section(title="Your First Night"),
        section(content="The sun sets fast on the first day. Before dark, gather <b>ten logs</b> and a "
                        "handful of <i>ashstone</i>, then wall yourself in: four blocks high is enough."),
        section(img="guide_shelter.png"),
        section(title="Health", content="You start with <fh/><fh/><fh/><fh/><fh/><fh/><fh/><fh/><fh/><fh/>. "
                                        "A night-stalker's bite costs <fh/><fh/><hh/>, a fall from four "
                                        "blocks <fh/>."),
        section(content="Shelter plans from other players are on the "
                        "<a href=\"%sShelters\">old wiki</a>; the "
                        "<a href=\"https://www.stoneholm.example/guides/first-night\">guide pages</a> "
                        "have the newest ones." % OLD_WIKI),
    ])
    mining = page("Mining Safely", "info_mining.png", [
        section(title="Mining Safely", img="guide_cave.png",
                content="Always carry a light. Ore glints orange in the rock; coalspar lies near the "
                        "surface, azurine deep down."),
        section(title="Three rules", content="<ol><li>Never dig straight down.</li><li>Block off "
                                             "running water.</li><li>Mark your way back.</li></ol>"),
    ])
    food = page("Food and Hearts", "info_health.png", [
        section(title="Food and Hearts", img="guide_hearth.png"),
        section(content="A barley cake gives back <fh/><hh/>, a berry pie <fh/><fh/><fh/>. Raw food "
                        "can make you ill: cook it on a hearth first."),
    ])
    farming = page("A First Farm", "info_farming.png", [
        section(title="A First Farm", content="Till the soil next to water and plant barley seeds; "
                                              "they ripen in three days. Fence the field against deer."),
    ])
    guides = {"items": [first_night, mining, food, farming]}
    lanterns = page("Lantern Week", "info_lantern.png", [
        section(title="Lantern Week", img="guide_cave.png",
                content="For one week, every smith's lantern you hang in a cave counts towards the "
                        "village's festival. Lanterns take four ember basalt and one copper thread."),
        section(content="Prizes are listed on the <a href=\"%sLantern_Week\">festival page</a>." % OLD_WIKI),
    ])
    info = {"items": [
        {"title": "Player Guides", "img": "info_guides.png", "viewController": "MenuViewController",
         "infoFilename": "Guides.txt"},
        lanterns,
        {"title": "Useful Tools", "img": "info_tools.png", "viewController": "ToolsViewController"},
    ]}
    return {
        "Info.txt": json.dumps(info, indent=1, ensure_ascii=False).encode("utf-8"),
        "Guides.txt": json.dumps(guides, indent=1, ensure_ascii=False).encode("utf-8"),
    }


def main():
    w = make_bundles.World()
    records = crafting(w)
    names = sorted(set(graphic_names(records)))
    by_slug = w.by_slug

    graphics, pictures, captions, definitions = {}, {}, {}, []
    for n, name in enumerate(names):
        item = by_slug.get(name)
        picture = os.path.join(PICTURES, name + ".png")
        # Number entries (a picture id) and text entries, some with the ".png" ending already.
        if item and n % 3 == 0:
            graphics[name] = int(item["id"])
            stem = item["id"]
        else:
            stem = name
            graphics[name] = name + ".png" if n % 3 == 1 else name
        if name != NO_PICTURE and os.path.exists(picture):
            with open(picture, "rb") as f:
                pictures[stem + ".png"] = f.read()
        if item:
            category = make_bundles.CATEGORY_TEXTS.get(item["cat"], ("",))[0]
            desc = item["fields"].get("desc")
            text = desc[0].replace("\n", "<br/>") if desc else category
            if text:
                captions[name] = "<b>%s</b>: <i>%s</i>" % (item["en"], text)
            info = OLD_WIKI + item["en"].replace(" ", "_") if item["fields"].get("wiki") else "#"
            definitions.append({"Graphic": name, "Name": item["en"], "Info": info})
        else:
            category = next(c for c in world.CATEGORIES if "cat_" + c["slug"] == name)
            definitions.append({"Graphic": name, "Name": category["en"], "Info": "#"})
    # A graphic defined twice: the first entry is the one that counts.
    definitions.append({"Graphic": "greystone", "Name": "Old Greystone", "Info": OLD_WIKI + "Old_Greystone"})

    files = {
        "Crafting.plist": plist(records),
        "Graphic.plist": plist(graphics),
        "Captions.plist": plist(captions),
        "Definitions.plist": plist(definitions),
    }
    files.update(pictures)
    write_archive(MANIFEST[0], files)
    write_archive(MANIFEST[1], info_menus())
    write_archive(MANIFEST[2], {"Mobs.plist": plist(mobs())})
    with open(os.path.join(RESOURCES, "PatchManifest.plist"), "wb") as f:
        f.write(plist(MANIFEST))


if __name__ == "__main__":
    main()
