<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>User Help</translation>
    </message>
    <message>
        <source>Update Scence</source>
        <translation>Update Scene</translation>
    </message>
    <message>
        <source>v3.0.0.1build</source>
        <translation>v3.0.0.1 build </translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>No user manual found.</translation>
    </message>
    <message>
        <source>No program on this computer could open the user manual. You can find it here:
%1</source>
        <translation>No program on this computer could open the user manual. You can find it here:
%1</translation>
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>BaseDialog</source>
        <translation>BaseDialog</translation>
    </message>
    <message>
        <source>null content</source>
        <translation>null content</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BaseTitle</name>
    <message>
        <source>BaseTitle</source>
        <translation>BaseTitle</translation>
    </message>
</context>
<context>
    <name>BoundedFile</name>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO)</source>
        <translation>it is a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>it is a socket</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>it is a device</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>it is larger than %1 MB</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
</context>
<context>
    <name>BreakdownDialog</name>
    <message>
        <source>Per Group</source>
        <translation>Per Group</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation>Recorded a day (GB)</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Days kept</translation>
    </message>
    <message>
        <source>Need</source>
        <translation>Capacity needed</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Share of disk</source>
        <translation>Share of disk</translation>
    </message>
    <message>
        <source>Days kept</source>
        <translation>Days kept</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 days</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>CapacityCalculation</source>
        <translation>CapacityCalculation</translation>
    </message>
    <message>
        <source>Capacity Calculation :</source>
        <translation>Capacity Calculation :</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Channels: %1    Total bitrate: %2 Mbps</source>
        <translation>Channels: %1    Total bitrate: %2 Mbps</translation>
    </message>
    <message>
        <source>Per Group…</source>
        <translation>Per Group…</translation>
    </message>
</context>
<context>
    <name>CatalogueNames</name>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Parking Lot</source>
        <translation>Parking Lot</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Lobby</source>
        <translation>Lobby</translation>
    </message>
    <message>
        <source>Corridor</source>
        <translation>Corridor</translation>
    </message>
    <message>
        <source>CIF (0.1MP, 352 × 288)</source>
        <translation>CIF (0.1MP, 352 × 288)</translation>
    </message>
    <message>
        <source>D1 (0.4MP, 704 × 576)</source>
        <translation>D1 (0.4MP, 704 × 576)</translation>
    </message>
    <message>
        <source>960H (0.55MP, 960 × 576)</source>
        <translation>960H (0.55MP, 960 × 576)</translation>
    </message>
    <message>
        <source>720P (1MP, 1280 × 720)</source>
        <translation>720P (1MP, 1280 × 720)</translation>
    </message>
    <message>
        <source>960P (1.3MP, 1280 × 960)</source>
        <translation>960P (1.3MP, 1280 × 960)</translation>
    </message>
    <message>
        <source>1080P (2MP, 1920 × 1080)</source>
        <translation>1080P (2MP, 1920 × 1080)</translation>
    </message>
    <message>
        <source>3MP (2048 × 1536)</source>
        <translation>3MP (2048 × 1536)</translation>
    </message>
    <message>
        <source>4MP (2560 × 1440)</source>
        <translation>4MP (2560 × 1440)</translation>
    </message>
    <message>
        <source>5MP (2560 × 1920)</source>
        <translation>5MP (2560 × 1920)</translation>
    </message>
    <message>
        <source>6MP (3072 × 2048)</source>
        <translation>6MP (3072 × 2048)</translation>
    </message>
    <message>
        <source>8MP (3840 × 2160)</source>
        <translation>8MP (3840 × 2160)</translation>
    </message>
    <message>
        <source>12MP (4000 × 3000)</source>
        <translation>12MP (4000 × 3000)</translation>
    </message>
</context>
<context>
    <name>CheckedWriter</name>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Not a regular file: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>this is the plan itself; choose another output file</source>
        <translation>this is the plan itself; choose another output file</translation>
    </message>
    <message>
        <source>Plans the storage of video surveillance. Without a display:
  orvane --summary PLAN.orvane
  orvane --export-csv PLAN.orvane OUT.csv
  orvane --export-pdf PLAN.orvane OUT.pdf
An export never writes over its own plan. Qt&apos;s window options (-style, -platform,
-geometry, -reverse, -session...) go with a window start.
Exit status: 0 done, 1 wrong use or output not written, 2 the plan cannot be read.</source>
        <translation>Plans the storage of video surveillance. Without a display:
  orvane --summary PLAN.orvane
  orvane --export-csv PLAN.orvane OUT.csv
  orvane --export-pdf PLAN.orvane OUT.pdf
An export never writes over its own plan. Qt&apos;s window options (-style, -platform,
-geometry, -reverse, -session...) go with a window start.
Exit status: 0 done, 1 wrong use or output not written, 2 the plan cannot be read.</translation>
    </message>
    <message>
        <source>Print the plan&apos;s totals and storage figures as JSON.</source>
        <translation>Print the plan&apos;s totals and storage figures as JSON.</translation>
    </message>
    <message>
        <source>Write the groups table as CSV.</source>
        <translation>Write the groups table as CSV.</translation>
    </message>
    <message>
        <source>Write the plan report as PDF.</source>
        <translation>Write the plan report as PDF.</translation>
    </message>
    <message>
        <source>The plan: opened in the window (a running Orvane takes it over) or read by a command.</source>
        <translation>The plan: opened in the window (a running Orvane takes it over) or read by a command.</translation>
    </message>
    <message>
        <source>The file an export writes.</source>
        <translation>The file an export writes.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; cannot be used together.</source>
        <translation>&apos;%1&apos; and &apos;%2&apos; cannot be used together.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is for the window and cannot be used with &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; is for the window and cannot be used with &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing PLAN.orvane after &apos;%1&apos;.</source>
        <translation>Missing PLAN.orvane after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing OUT.csv after &apos;%1&apos;.</source>
        <translation>Missing OUT.csv after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing OUT.pdf after &apos;%1&apos;.</source>
        <translation>Missing OUT.pdf after &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>DataCalculatorPage</source>
        <translation>DataCalculatorPage</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>Disk capacity :</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>Recording hours a day :</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>Retention :</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>DAY</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>WEEK</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>MONTH</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>Recording hours a day :</translation>
    </message>
    <message>
        <source>Calculate Time</source>
        <translation>Calculate Time</translation>
    </message>
    <message>
        <source>Calculate Size</source>
        <translation>Calculate Size</translation>
    </message>
    <message>
        <source>Largest disk: %1 %2</source>
        <translation>Largest disk: %1 %2</translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>DataDisplayPage</source>
        <translation>DataDisplayPage</translation>
    </message>
    <message>
        <source>Video can be saved:</source>
        <translation>Video can be saved:</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>By Day</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;天&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt; days&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Day(s)</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>By Week</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;周&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt; weeks&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Week(s)</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>By Month</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;月&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt; months&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Month(s)</translation>
    </message>
    <message>
        <source>%1 days (%2 hours)</source>
        <translation>%1 days (%2 hours)</translation>
    </message>
    <message>
        <source>Own retention fits: %1 GB left</source>
        <translation>Own retention fits: %1 GB left</translation>
    </message>
    <message>
        <source>Own retention needs %1 GB more</source>
        <translation>Own retention needs %1 GB more</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>DeviceAddPage</source>
        <translation>DeviceAddPage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>Clear all the channels?</translation>
    </message>
    <message>
        <source>Group total: %1 Mbps</source>
        <translation>Group total: %1 Mbps</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>DeviceEditor</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>Channel Count :</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>Frame Rate :     </translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>Recommended Rate :</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>Device Resolution :</translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>Encoding Type :</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>Bitrate Type :</translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>Fixed Rate</translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>Variable Rate</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Channel Name :</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>Device Type :</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Add</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Save Changes</translation>
    </message>
    <message>
        <source>At least 1 channel.</source>
        <translation>At least 1 channel.</translation>
    </message>
    <message>
        <source>This scene has no rate for this resolution and encoding.</source>
        <translation>This scene has no rate for this resolution and encoding.</translation>
    </message>
    <message>
        <source>Cancel Editing</source>
        <translation>Cancel Editing</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Edit Group</translation>
    </message>
    <message>
        <source>Enter a rate of at least 1 kbps.</source>
        <translation>Enter a rate of at least 1 kbps.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>DeviceItemWidget</source>
        <translation>DeviceItemWidget</translation>
    </message>
    <message>
        <source>Counts :</source>
        <translation>Channels :</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>Bit Rate :</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>Resolution :</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>Encoding :</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>Scene Name :</translation>
    </message>
    <message>
        <source>Counts : %1</source>
        <translation>Channels : %1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>Fixed Rate : %1 kbps</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>Frame Rate : %1</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>Resolution : %1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>Encoding : %1</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>Variable Rate : %1 kbps</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>Scene Type : %1</translation>
    </message>
    <message>
        <source>Motion %1 %</source>
        <translation>Motion %1%</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>audio %1 kbps</source>
        <translation>audio %1 kbps</translation>
    </message>
</context>
<context>
    <name>DriveArray</name>
    <message>
        <source>None/JBOD</source>
        <translation>None/JBOD</translation>
    </message>
    <message>
        <source>RAID 0</source>
        <translation>RAID 0</translation>
    </message>
    <message>
        <source>RAID 1</source>
        <translation>RAID 1</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <translation>RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <translation>RAID 6</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <translation>RAID 10</translation>
    </message>
    <message>
        <source>The drive size must be from 0.5 to 100 TB.</source>
        <translation>The drive size must be from 0.5 to 100 TB.</translation>
    </message>
    <message>
        <source>The number of drives must be from 1 to 256.</source>
        <translation>The number of drives must be from 1 to 256.</translation>
    </message>
    <message>
        <source>Hot spares must be from 0 to 16.</source>
        <translation>Hot spares must be from 0 to 16.</translation>
    </message>
    <message>
        <source>%1 needs at least %2 drives besides the hot spares; this array has %3.</source>
        <translation>%1 needs at least %2 drives besides the hot spares; this array has %3.</translation>
    </message>
    <message>
        <source>RAID 10 needs an even number of drives besides the hot spares; this array has %1.</source>
        <translation>RAID 10 needs an even number of drives besides the hot spares; this array has %1.</translation>
    </message>
    <message>
        <source>Drives needed: %1 (%2 TB usable, hot spares: %3)</source>
        <translation>Drives needed: %1 (%2 TB usable, hot spares: %3)</translation>
    </message>
    <message>
        <source>Drives needed: %1 (%2 TB usable)</source>
        <translation>Drives needed: %1 (%2 TB usable)</translation>
    </message>
    <message>
        <source>No mirror pair of these drives is big enough.</source>
        <translation>No mirror pair of these drives is big enough.</translation>
    </message>
    <message>
        <source>More than 256 drives needed.</source>
        <translation>More than 256 drives needed.</translation>
    </message>
    <message>
        <source>No redundancy: one failed drive loses video.</source>
        <translation>No redundancy: one failed drive loses video.</translation>
    </message>
    <message>
        <source>RAID 5 on 8 TB+ drives: consider RAID 6.</source>
        <translation>RAID 5 on 8 TB+ drives: consider RAID 6.</translation>
    </message>
    <message>
        <source>RAID 5 over 8 drives: consider RAID 6.</source>
        <translation>RAID 5 over 8 drives: consider RAID 6.</translation>
    </message>
    <message>
        <source>8+ drives and no hot spare: consider one.</source>
        <translation>8+ drives and no hot spare: consider one.</translation>
    </message>
    <message>
        <source>driveArray must be an object.</source>
        <translation>driveArray must be an object.</translation>
    </message>
    <message>
        <source>driveArray: &quot;enabled&quot; must be true or false.</source>
        <translation>driveArray: &quot;enabled&quot; must be true or false.</translation>
    </message>
    <message>
        <source>driveArray: &quot;raid&quot; must be one of NONE, RAID0, RAID1, RAID5, RAID6, RAID10.</source>
        <translation>driveArray: &quot;raid&quot; must be one of NONE, RAID0, RAID1, RAID5, RAID6, RAID10.</translation>
    </message>
    <message>
        <source>driveArray: &quot;driveTB&quot; must be a number from 0.5 to 100.</source>
        <translation>driveArray: &quot;driveTB&quot; must be a number from 0.5 to 100.</translation>
    </message>
    <message>
        <source>driveArray: &quot;drives&quot; must be a whole number from 1 to 256.</source>
        <translation>driveArray: &quot;drives&quot; must be a whole number from 1 to 256.</translation>
    </message>
    <message>
        <source>driveArray: &quot;hotSpares&quot; must be a whole number from 0 to 16.</source>
        <translation>driveArray: &quot;hotSpares&quot; must be a whole number from 0 to 16.</translation>
    </message>
</context>
<context>
    <name>DriveArrayPanel</name>
    <message>
        <source>DriveArrayPanel</source>
        <translation>DriveArrayPanel</translation>
    </message>
    <message>
        <source>Drive array</source>
        <translation>Drive array</translation>
    </message>
    <message>
        <source>RAID :</source>
        <translation>RAID :</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Drive size :</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>Drives :</source>
        <translation>Drives :</translation>
    </message>
    <message>
        <source>Spares :</source>
        <translation>Hot spares :</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>RAID level</translation>
    </message>
    <message>
        <source>Size of one drive</source>
        <translation>Size of one drive</translation>
    </message>
    <message>
        <source>All drives, hot spares included</source>
        <translation>All drives, hot spares included</translation>
    </message>
    <message>
        <source>Hot spares, which hold nothing</source>
        <translation>Hot spares, which hold nothing</translation>
    </message>
    <message>
        <source>%1 TB usable</source>
        <translation>%1 TB usable</translation>
    </message>
    <message>
        <source>Keep free :</source>
        <translation>Keep free :</translation>
    </message>
    <message>
        <source>Share of the storage kept free as headroom</source>
        <translation>Share of the storage kept free as headroom</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>NM_Orvane::FileChangedDialog</name>
    <message>
        <source>Plan Changed on Disk</source>
        <translation>Plan Changed on Disk</translation>
    </message>
    <message>
        <source>The plan %1 was changed by someone else since you opened it.
Overwrite their changes, save yours as a new file, or cancel?</source>
        <translation>The plan %1 was changed by someone else since you opened it.
Overwrite their changes, save yours as a new file, or cancel?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Save As…</translation>
    </message>
</context>
<context>
    <name>NM_Orvane::SaveChangesDialog</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message>
        <source>The plan has unsaved changes.
Save them first?</source>
        <translation>The plan has unsaved changes.
Save them first?</translation>
    </message>
    <message>
        <source>The plan %1 has unsaved changes.
Save them first?</source>
        <translation>The plan %1 has unsaved changes.
Save them first?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>OrvaneMainPage</name>
    <message>
        <source>OrvaneMainPage</source>
        <translation>OrvaneMainPage</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Exit the Orvane software?</source>
        <translation>Exit the Orvane software?</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>New Plan</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>Recent Plans</translation>
    </message>
    <message>
        <source>Plan Details…</source>
        <translation>Plan Details…</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Undo “%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Redo “%1”</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Per Group…</source>
        <translation>Per Group…</translation>
    </message>
</context>
<context>
    <name>PlanCsv</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group kbps</source>
        <translation>Group kbps</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total kbps</source>
        <translation>Total kbps</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Disk size</source>
        <translation>Disk capacity</translation>
    </message>
    <message>
        <source>Motion %1 %</source>
        <translation>Motion %1%</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Usable</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Hours a day</source>
        <translation>Recording hours a day</translation>
    </message>
    <message>
        <source>Retention (days)</source>
        <translation>Days kept</translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation>Recorded a day (GB)</translation>
    </message>
    <message>
        <source>Need (GB)</source>
        <translation>Capacity needed (GB)</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Continuous recording</translation>
    </message>
    <message>
        <source>Keep free (%)</source>
        <translation>Keep free (%)</translation>
    </message>
</context>
<context>
    <name>PlanDetailsDialog</name>
    <message>
        <source>Plan Details</source>
        <translation>Plan Details</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Installer:</source>
        <translation>Installer:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Notes hold at most %1 characters and %2 lines.</source>
        <translation>Notes hold at most %1 characters and %2 lines.</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>The file is not a plan: it is not valid JSON (%1 at byte %2).</source>
        <translation>The file is not a plan: it is not valid JSON (%1 at byte %2).</translation>
    </message>
    <message>
        <source>The file is not an Orvane plan.</source>
        <translation>The file is not an Orvane plan.</translation>
    </message>
    <message>
        <source>The plan has no valid version number.</source>
        <translation>The plan has no valid version number.</translation>
    </message>
    <message>
        <source>The plan was written by a newer Orvane (file version %1; this version reads up to %2).</source>
        <translation>The plan was written by a newer Orvane (file version %1; this version reads up to %2).</translation>
    </message>
    <message>
        <source>The frame standard must be PAL or NTSC.</source>
        <translation>The frame standard must be PAL or NTSC.</translation>
    </message>
    <message>
        <source>The plan has no list of groups.</source>
        <translation>The plan has no list of groups.</translation>
    </message>
    <message>
        <source>Group %1: %2</source>
        <translation>Group %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The plan cannot be kept as it is. %1</source>
        <translation>The plan cannot be kept as it is. %1</translation>
    </message>
    <message>
        <source>groups: a plan holds at most %1 groups; this one has %2.</source>
        <translation>groups: a plan holds at most %1 groups; this one has %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a plan: %2.</source>
        <translation>The file %1 is not a plan: %2.</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a plan: a plan file holds at most %2 MB.</source>
        <translation>The file %1 is too large to be a plan: a plan file holds at most %2 MB.</translation>
    </message>
    <message>
        <source>The plan is too large to be kept: a plan file holds at most %1 MB.</source>
        <translation>The plan is too large to be kept: a plan file holds at most %1 MB.</translation>
    </message>
</context>
<context>
    <name>PlanHandOver</name>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>The plan %1 was not opened: it came while the plan on screen was being saved. Open it again.</source>
        <translation>The plan %1 was not opened: it came while the plan on screen was being saved. Open it again.</translation>
    </message>
</context>
<context>
    <name>PlanHistory</name>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>Add ‘%1’</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Edit ‘%1’</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Delete ‘%1’</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Switch to PAL</source>
        <translation>Switch to PAL</translation>
    </message>
    <message>
        <source>Switch to NTSC</source>
        <translation>Switch to NTSC</translation>
    </message>
    <message>
        <source>Drive Array</source>
        <translation>Drive Array</translation>
    </message>
    <message>
        <source>Calculator Inputs</source>
        <translation>Calculator Inputs</translation>
    </message>
    <message>
        <source>Plan Details</source>
        <translation>Plan Details</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot;</source>
        <translation>Recording of ‘%1’</translation>
    </message>
</context>
<context>
    <name>PlanJson</name>
    <message>
        <source>the entry is not a group</source>
        <translation>the entry is not a group</translation>
    </message>
    <message>
        <source>the group has no name</source>
        <translation>the group has no name</translation>
    </message>
    <message>
        <source>channels must be a whole number from 1 to %1</source>
        <translation>channels must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>deviceType must be IPC or DVR</source>
        <translation>deviceType must be IPC or DVR</translation>
    </message>
    <message>
        <source>bitrateType must be fixed or variable</source>
        <translation>bitrateType must be fixed or variable</translation>
    </message>
    <message>
        <source>the group has no resolution</source>
        <translation>the group has no resolution</translation>
    </message>
    <message>
        <source>the group has no encoding</source>
        <translation>the group has no encoding</translation>
    </message>
    <message>
        <source>a variable-rate group must name its scene</source>
        <translation>a variable-rate group must name its scene</translation>
    </message>
    <message>
        <source>a fixed-rate group needs a frame rate above 0</source>
        <translation>a fixed-rate group needs a frame rate above 0</translation>
    </message>
    <message>
        <source>timePage: diskSize must be a whole number from 0 to %1.</source>
        <translation>timePage: diskSize must be a whole number from 0 to %1.</translation>
    </message>
    <message>
        <source>timePage: unit must be TB or GB.</source>
        <translation>timePage: unit must be TB or GB.</translation>
    </message>
    <message>
        <source>timePage: dailyHours must be a whole number from 0 to 24.</source>
        <translation>timePage: dailyHours must be a whole number from 0 to 24.</translation>
    </message>
    <message>
        <source>sizePage: retention must be a whole number from 0 to %1.</source>
        <translation>sizePage: retention must be a whole number from 0 to %1.</translation>
    </message>
    <message>
        <source>sizePage: unit must be DAY, WEEK or MONTH.</source>
        <translation>sizePage: unit must be DAY, WEEK or MONTH.</translation>
    </message>
    <message>
        <source>sizePage: dailyHours must be a whole number from 0 to 24.</source>
        <translation>sizePage: dailyHours must be a whole number from 0 to 24.</translation>
    </message>
    <message>
        <source>shownPage must be time or size.</source>
        <translation>shownPage must be time or size.</translation>
    </message>
    <message>
        <source>details must be an object of texts.</source>
        <translation>details must be an object of texts.</translation>
    </message>
    <message>
        <source>details: %1 must be a text.</source>
        <translation>details: %1 must be a text.</translation>
    </message>
    <message>
        <source>recording must be continuous or motion</source>
        <translation>recording must be continuous or motion</translation>
    </message>
    <message>
        <source>activityPercent must be a whole number from 1 to %1</source>
        <translation>activityPercent must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>hoursPerDay must be a whole number from 1 to %1</source>
        <translation>hoursPerDay must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>retentionDays must be a whole number from 1 to %1</source>
        <translation>retentionDays must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>audioKbps must be a number from 0 to %1</source>
        <translation>audioKbps must be a number from 0 to %1</translation>
    </message>
    <message>
        <source>headroomPercent must be a number from 0 to %1.</source>
        <translation>headroomPercent must be a number from 0 to %1.</translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long</source>
        <translation>%1 must be at most %2 characters long</translation>
    </message>
    <message>
        <source>driveArray: %1</source>
        <translation>driveArray: %1</translation>
    </message>
    <message>
        <source>bitrateKbps must be a rate of at least 1 kbps</source>
        <translation>bitrateKbps must be a rate of at least 1 kbps</translation>
    </message>
    <message>
        <source>details: %1 must be at most %2 characters long.</source>
        <translation>details: %1 must be at most %2 characters long.</translation>
    </message>
    <message>
        <source>details: %1 must be at most %2 lines long.</source>
        <translation>details: %1 must be at most %2 lines long.</translation>
    </message>
</context>
<context>
    <name>PlanReport</name>
    <message>
        <source>Untitled plan</source>
        <translation>Untitled plan</translation>
    </message>
    <message>
        <source>Storage plan: %1</source>
        <translation>Storage plan: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Frame standard: %1</source>
        <translation>Frame standard: %1</translation>
    </message>
    <message>
        <source>Device groups</source>
        <translation>Device groups</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Channels: %1</translation>
    </message>
    <message>
        <source>Total bitrate: %1 kbps = %2 Mbps</source>
        <translation>Total bitrate: %1 kbps = %2 Mbps</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation>Assumptions</translation>
    </message>
    <message>
        <source>1 TB = 1000 GB, as disk makers count; 1 Mbps = 1000 kbps.</source>
        <translation>1 TB = 1000 GB, as disk makers count; 1 Mbps = 1000 kbps.</translation>
    </message>
    <message>
        <source>A week is 7 days and a month 30 days; days, weeks and months are whole, rounded down.</source>
        <translation>A week is 7 days and a month 30 days; days, weeks and months are whole, rounded down.</translation>
    </message>
    <message>
        <source>The formulas add 0.3 % for recording overhead and a further 2.4 % margin to the space needed.</source>
        <translation>The formulas add 0.3% for recording overhead and a further 2.4% margin to the space needed.</translation>
    </message>
    <message>
        <source>A disk size shown is rounded up to a whole GB, or above 1000 GB to a whole TB.</source>
        <translation>A disk size shown is rounded up to a whole GB, or above 1000 GB to a whole TB.</translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation>The report could not be laid out.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>%1, %2 drives of %3 TB, hot spares: %4</source>
        <translation>%1, %2 drives of %3 TB, hot spares: %4</translation>
    </message>
    <message>
        <source>Usable capacity: %1 TB</source>
        <translation>Usable capacity: %1 TB</translation>
    </message>
    <message>
        <source>Drive array</source>
        <translation>Drive array</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Installer:</source>
        <translation>Installer:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes:</translation>
    </message>
    <message numerus="yes">
        <source>Disk size: %1 %2, recording %n hour(s) a day</source>
        <translation>
            <numerusform>Disk capacity: %1 %2, recording %n hour a day</numerusform>
            <numerusform>Disk capacity: %1 %2, recording %n hours a day</numerusform>
        </translation>
    </message>
    <message>
        <source>Video can be saved: more than %1</source>
        <translation>Video can be saved: more than %1</translation>
    </message>
    <message>
        <source>Video can be saved: %1, %2, %3</source>
        <translation>Video can be saved: %1, %2, %3</translation>
    </message>
    <message>
        <source>Exact value: %1 days (%2 hours)</source>
        <translation>Exact value: %1 days (%2 hours)</translation>
    </message>
    <message numerus="yes">
        <source>Retention: %1, recording %n hour(s) a day</source>
        <translation>
            <numerusform>Retention: %1, recording %n hour a day</numerusform>
            <numerusform>Retention: %1, recording %n hours a day</numerusform>
        </translation>
    </message>
    <message>
        <source>Disk capacity needed: more than %1 TB</source>
        <translation>Disk capacity needed: more than %1 TB</translation>
    </message>
    <message>
        <source>Disk capacity needed: %1 %2</source>
        <translation>Disk capacity needed: %1 %2</translation>
    </message>
    <message>
        <source>Exact value: %1 GB</source>
        <translation>Exact value: %1 GB</translation>
    </message>
    <message>
        <source>Exact value: %1 GB (%2 TB)</source>
        <translation>Exact value: %1 GB (%2 TB)</translation>
    </message>
    <message>
        <source>Exact values are cut to two decimals, never rounded up.</source>
        <translation>Exact values are cut to two decimals, never rounded up.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>The report could not be written to %1.
%2</source>
        <translation>The report could not be written to %1.
%2</translation>
    </message>
    <message>
        <source>Headroom kept free: %1 %</source>
        <translation>Headroom kept free: %1%</translation>
    </message>
    <message>
        <source>Groups with their own retention reserve %1 GB of %2 GB usable</source>
        <translation>Groups with their own retention reserve %1 GB of %2 GB usable</translation>
    </message>
    <message>
        <source>Left after the reserve: %1 GB</source>
        <translation>Left after the reserve: %1 GB</translation>
    </message>
    <message>
        <source>The reserve exceeds the disk by %1 GB</source>
        <translation>The reserve exceeds the disk by %1 GB</translation>
    </message>
    <message>
        <source>%1: %2, %3 h a day, %4 days: %5 GB a day, %6 GB</source>
        <translation>%1: %2, %3 h a day, %4 days: %5 GB a day, %6 GB</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Days from disk size</source>
        <translation>Days from disk size</translation>
    </message>
    <message>
        <source>Disk size for retention</source>
        <translation>Disk size for retention</translation>
    </message>
    <message>
        <source>Method: days from disk size</source>
        <translation>Method: days from disk size</translation>
    </message>
    <message>
        <source>Method: disk size for retention</source>
        <translation>Method: disk size for retention</translation>
    </message>
    <message>
        <source>Every channel records at its group&apos;s bitrate, audio included, for the daily hours given.</source>
        <translation>Every channel records at its group's bitrate, audio included, for the daily hours given.</translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>New Plan</translation>
    </message>
    <message>
        <source>Clear the plan and start a new one?</source>
        <translation>Clear the plan and start a new one?</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Open Plan</translation>
    </message>
    <message>
        <source>Orvane plans (*.orvane);;All files (*)</source>
        <translation>Orvane plans (*.orvane);;All files (*)</translation>
    </message>
    <message>
        <source>The plan %1 cannot be opened.
%2</source>
        <translation>The plan %1 cannot be opened.
%2</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.
%2</source>
        <translation>The plan could not be saved to %1.
%2</translation>
    </message>
    <message>
        <source>Save Plan As</source>
        <translation>Save Plan As</translation>
    </message>
    <message>
        <source>Orvane plans (*.orvane)</source>
        <translation>Orvane plans (*.orvane)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be written to %1.
%2</source>
        <translation>The table could not be written to %1.
%2</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>The plan %1 is no longer there and has been removed from the list.
%2</source>
        <translation>The plan %1 is no longer there and has been removed from the list.
%2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Bitrate type</source>
        <translation>Bitrate type</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>kbps per channel</source>
        <translation>kbps per channel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>Fixed Rate</translation>
    </message>
    <message>
        <source>Variable Rate</source>
        <translation>Variable Rate</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Group Mbps</source>
        <translation>Group Mbps</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
</context>
<context>
    <name>RecordingSection</name>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Records :</source>
        <translation>Recording :</translation>
    </message>
    <message>
        <source>Continuously</source>
        <translation>Continuously</translation>
    </message>
    <message>
        <source>On motion</source>
        <translation>On motion</translation>
    </message>
    <message>
        <source>Hours :</source>
        <translation>Hours a day :</translation>
    </message>
    <message>
        <source>Page&apos;s</source>
        <translation>Follow page</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Kept :</source>
        <translation>Days kept :</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Audio :</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Share :</source>
        <translation>Recording share :</translation>
    </message>
    <message>
        <source>The share of its hours a group on motion records</source>
        <translation>The share of its hours a group on motion records</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source> d</source>
        <translation> d</translation>
    </message>
    <message>
        <source>Days the group&apos;s recordings are kept</source>
        <translation>Days the group&apos;s recordings are kept</translation>
    </message>
    <message>
        <source>motion %1 %</source>
        <translation>motion %1%</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>audio %1 kbps</source>
        <translation>audio %1 kbps</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Recording:</translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>ScenceSelector</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Picture not available&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>Scene:</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>Picture not available</translation>
    </message>
</context>
<context>
    <name>SceneImport</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 is larger than 20 MB.</source>
        <translation>%1 is larger than 20 MB.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>Row %1 has %2 fields; a scene row has 5.</source>
        <translation>Row %1 has %2 fields; a scene row has 5.</translation>
    </message>
    <message>
        <source>Row %1: the rate &quot;%2&quot; is not a whole number of kbps from 1 to %3.</source>
        <translation>Row %1: the rate &quot;%2&quot; is not a whole number of kbps from 1 to %3.</translation>
    </message>
    <message>
        <source>The picture %1 is not a regular file.</source>
        <translation>The picture %1 is not a regular file.</translation>
    </message>
    <message>
        <source>The picture %1 is larger than 20 MB.</source>
        <translation>The picture %1 is larger than 20 MB.</translation>
    </message>
    <message>
        <source>There is no previous scene table.</source>
        <translation>There is no previous scene table.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be written to %2.</source>
        <translation>The picture %1 cannot be written to %2.</translation>
    </message>
    <message>
        <source>The scene table cannot be written to %1.</source>
        <translation>The scene table cannot be written to %1.</translation>
    </message>
    <message>
        <source>The backup of the scene table cannot be written.</source>
        <translation>The backup of the scene table cannot be written.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced.</source>
        <translation>%1 cannot be replaced.</translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>SizeDisplayPage</source>
        <translation>SizeDisplayPage</translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>Required disk capacity :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 GB (%2 TB)</source>
        <translation>%1 GB (%2 TB)</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sure</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>tip text</source>
        <translation>tip text</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>Import Scenes</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>Tip: restart Orvane after importing or restoring scenes</translation>
    </message>
    <message>
        <source>Update Data</source>
        <translation>Update Scenes</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>Template exported.</translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>The template could not be exported.</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>Import succeeded. Restart the software to use the new scenes.</translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path</source>
        <translation>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path</translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png</source>
        <translation>Hospital,H.265,720P,1204,D:\secne\hospital1.png</translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png</source>
        <translation>Hospital,H.264,1080P,2048,D:\secne\hospital2.png</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Import Scenes</translation>
    </message>
    <message>
        <source>Restore Scenes</source>
        <translation>Restore Scenes</translation>
    </message>
    <message>
        <source>Previous Scene Table</source>
        <translation>Previous Scene Table</translation>
    </message>
    <message>
        <source>Scenes Shipped with Orvane</source>
        <translation>Scenes Shipped with Orvane</translation>
    </message>
    <message numerus="yes">
        <source>The scene table has %n scene(s) now.</source>
        <translation>
            <numerusform>The scene table has %n scene now.</numerusform>
            <numerusform>The scene table has %n scenes now.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file brings %n scene(s) and replaces them all.</source>
        <translation>
            <numerusform>The file brings %n scene and replaces them all.</numerusform>
            <numerusform>The file brings %n scenes and replaces them all.</numerusform>
        </translation>
    </message>
    <message>
        <source>The current table is kept and can be restored.</source>
        <translation>The current table is kept and can be restored.</translation>
    </message>
    <message>
        <source>Import Scenes</source>
        <translation>Import Scenes</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message numerus="yes">
        <source>The previous scene table has %n scene(s).</source>
        <translation>
            <numerusform>The previous scene table has %n scene.</numerusform>
            <numerusform>The previous scene table has %n scenes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The scene table Orvane ships with has %n scene(s).</source>
        <translation>
            <numerusform>The scene table Orvane ships with has %n scene.</numerusform>
            <numerusform>The scene table Orvane ships with has %n scenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore Failure.</source>
        <translation>Restore failed.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Scenes Restored, Restart Software to Work.</source>
        <translation>Scenes restored. Restart the software to use them.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>WidgetDeviceListBorder</source>
        <translation>WidgetDeviceListBorder</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;No devices. &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please add a device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Orvane is already running.</source>
        <translation>Orvane is already running.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>The display is smaller than 1024 × 768. Start the program anyway?</translation>
    </message>
</context>
<context>
    <name>virad::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation> v2.0.0.3</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>virad::FieldNote</name>
    <message>
        <source>Only one decimal point</source>
        <translation>Only one decimal point</translation>
    </message>
    <message>
        <source>Only a number here</source>
        <translation>Only a number here</translation>
    </message>
    <message>
        <source>Only digits here</source>
        <translation>Only digits here</translation>
    </message>
</context>
<context>
    <name>virad::LineEditDecimal</name>
    <message>
        <source>At most %1</source>
        <translation>At most %1</translation>
    </message>
</context>
<context>
    <name>virad::LineEditInterger</name>
    <message>
        <source>At most %1</source>
        <translation>At most %1</translation>
    </message>
</context>
<context>
    <name>virad::NumberEdit</name>
    <message>
        <source>Too long</source>
        <translation>Too long</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>At most %1</translation>
    </message>
</context>
</TS>
